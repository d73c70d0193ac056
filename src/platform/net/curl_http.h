#pragma once

#include <memory>

#include "engine/ports/http.h"
#include "platform/system/system_clock.h"

namespace platform {

class CurlSession;

// HTTP and local files on libcurl's multi interface, with no thread but the resolver's. It follows redirects, and uses
// the environment's proxy for everything but this machine.
class CurlHttp final : public engine::HttpClient {
 public:
  // The clock tells when a transfer has stalled. It is not the game's, which may be virtual and race ahead of the
  // network.
  explicit CurlHttp(std::shared_ptr<const engine::Clock> clock = std::make_shared<SystemClock>());

  std::unique_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override;
  void Pump() override;
  bool HasRequestsInFlight() const override;
  void WaitForRequests() override;

 private:
  std::shared_ptr<CurlSession> _session;  // Shared with the transfers, which may outlive the client.
};

}  // namespace platform
