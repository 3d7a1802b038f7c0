#pragma once
// The desktop's HTTP GET over POSIX sockets (DesktopServices::httpGet): non-blocking connect,
// send and receive, all within one deadline; only the status line is read.
#include <string>

#include "engine/app/Platform.h"

namespace bm {

HttpAnswer posixHttpGet(const std::string& host, int port, const std::string& path,
                        const std::string& userAgent, double timeoutSeconds);

}  // namespace bm
