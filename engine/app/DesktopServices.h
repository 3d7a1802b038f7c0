#pragma once
// The desktop's device services: SDL's per-user folder, the font beside the program or in
// the Linux distributions' font folders, the sound card through SDL, HTTP over POSIX sockets, the C library's
// time zone, SDL's clipboard (which needs SDL's video, so a headless run has none).
#include "engine/app/Platform.h"

namespace bm {

class DesktopServices final : public DeviceServices {
public:
    std::string userDataFolder(const std::string& appName) override;
    std::vector<std::string> fontFiles(const std::string& file) override;
    std::unique_ptr<AudioOutput> openAudioOutput(std::string* error) override;
    HttpAnswer httpGet(const std::string& host, int port, const std::string& path,
                       const std::string& userAgent, double timeoutSeconds) override;
    int utcOffsetSeconds(double utcSeconds) override;
    bool copyToClipboard(const std::string& text, std::string* error) override;
};

}  // namespace bm
