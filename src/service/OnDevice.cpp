/*
 * Builds a handler that opens the database on its first call and keeps that Api for later ones.
 */
#include "service/OnDevice.h"

#include "service/Api.h"

namespace Service {

Engine::RequestHandler OnDevice(const std::filesystem::path& dataFolder) {
    return [file = dataFolder / OnDeviceFileName, api = std::shared_ptr<Api>()](const auto& request) mutable {
        // If opening throws, `api` stays null and the next request tries again.
        if (!api) api = std::make_shared<Api>(file);
        return api->Handle(request);
    };
}

} // namespace Service
