/*
 * Checks an address and passes it to whoever listens to `UrlRequested`; refused ones are logged.
 */
#include "engine/host/Platform.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {

void Platform::OpenUrl(const std::string& url) {
    const bool isWebPage = url.starts_with("https://") || url.starts_with("http://");
    // Refuses spaces and control characters. Bytes are compared unsigned, so those of non-ASCII
    // letters pass.
    const bool isOneWord = std::ranges::all_of(url, [](unsigned char byte) { return byte > ' '; });
    if (isWebPage && isOneWord) {
        Instance().UrlRequested.Emit(url);
    } else {
        Log::Warning("\"{}\" is not a web address", url);
    }
}

} // namespace Engine
