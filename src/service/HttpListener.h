#pragma once

#include <functional>
#include <string>

namespace Service {

class Api;

/// Serves the API over plain HTTP for as long as the program runs. Port 0 takes any free one; `onListening` is told
/// which. Throws if the address cannot be had.
void Listen(Api& api, const std::string& host, int port, const std::function<void(int port)>& onListening);

} // namespace Service
