/*
 * Picks one transport from the settings, shares it among sign-in, cloud and back end, and polls it
 * before the cloud in each update.
 */
#include "engine/online/OnlineServices.h"

#include "engine/online/HttpTransport.h"
#include "engine/online/InProcessTransport.h"

namespace Engine {
namespace {

std::unique_ptr<Transport> MakeTransport(const OnlineSettings& settings) {
    if (settings.Address.empty()) return std::make_unique<InProcessTransport>(settings.OnDevice);
    return std::make_unique<HttpTransport>(settings.Address, settings.Timeout);
}

} // namespace

// The transport is declared first, so it exists before the members that are built on it and
// outlives them.
OnlineServices::OnlineServices(const OnlineSettings& settings)
    : _transport(MakeTransport(settings)),
      _isOnDevice(settings.Address.empty()),
      GameSignIn(*_transport, AccountKey(settings.DataFolder)),
      Cloud(*_transport),
      BackEnd(*_transport) {}

void OnlineServices::Update() {
    _transport->Poll();
    Cloud.Poll();
}

} // namespace Engine
