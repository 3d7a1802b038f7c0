/*
 * Opens an SDL device whose callback renders the mixer straight into SDL's buffer. The device
 * opens paused, and start() sets the mixer before it lets the callbacks run.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioMixer.h"

namespace bm {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioOutput::callback;
    // The constructor is private, out of reach of make_unique. The callback keeps the raw pointer,
    // which stays valid as the unique_ptr moves to the caller.
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    want.userdata = out.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts, so the mixer always writes float stereo at 48 kHz.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (out->device_ == 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    out->rate_ = have.freq;
    out->channels_ = have.channels;
    if (const char* d = SDL_GetCurrentAudioDriver()) out->driver_ = d;
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::start(AudioMixer& mixer) {
    // The lock keeps the callback from running while the mixer is exchanged, which matters when
    // start() is called again on a running device.
    SDL_LockAudioDevice(device_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(device_);
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::callback(void* user, unsigned char* stream, int bytes) {
    auto* self = static_cast<SdlAudioOutput*>(user);
    if (!self->mixer_) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        return;
    }
    // A frame is one float per channel: 8192 bytes of stereo are 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(float) * self->channels_);
    self->mixer_->render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace bm
