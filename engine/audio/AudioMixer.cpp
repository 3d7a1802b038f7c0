/*
 * Turns queued commands into voices and voices into samples. The control methods only post;
 * render() applies the commands in posting order, sums the voices, scales and clamps the sum, then
 * publishes positions for collect(). A voice exists only from the render that applies its Play,
 * and a command for an id that is not in the list does nothing. The two locks guard the two
 * hand-over points and are not held while samples are mixed.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace bm {

AudioMixer::AudioMixer(int sampleRate, int channels)
    : sampleRate_(sampleRate > 0 ? sampleRate : 48000), channels_(channels == 1 ? 1 : 2) {
    voices_.reserve(64);
}

void AudioMixer::post(Command c) {
    std::lock_guard lock(commandLock_);
    posted_.push_back(std::move(c));
}

void AudioMixer::play(uint64_t voice, ClipRef clip, VoiceParams params) {
    // mixVoice() and the position report dereference the clip, so a null one must not become a
    // voice.
    if (!clip) return;
    post({Command::Kind::Play, voice, std::move(clip), params});
}
void AudioMixer::stop(uint64_t voice) {
    post({Command::Kind::Stop, voice});
}
void AudioMixer::setPaused(uint64_t voice, bool paused) {
    post({paused ? Command::Kind::Pause : Command::Kind::Resume, voice});
}
void AudioMixer::setParams(uint64_t voice, VoiceParams params) {
    post({Command::Kind::Params, voice, nullptr, params});
}
void AudioMixer::setMasterGain(float gain) {
    post({Command::Kind::Master, 0, nullptr, {}, gain});
}
void AudioMixer::setAllPaused(bool paused) {
    post({paused ? Command::Kind::PauseAll : Command::Kind::ResumeAll});
}

AudioMixer::Report AudioMixer::collect() {
    Report r;
    std::vector<ClipRef> released;
    {
        std::lock_guard lock(reportLock_);
        // Ends are swapped out, so each is reported once. Positions are copied: they stay until
        // the next render replaces them, and two calls in between see the same ones.
        r.ended.swap(ended_);
        released.swap(endedClips_);
        r.positions = positions_;
    }
    return r;  // `released` drops the last references here, outside the lock
}

void AudioMixer::apply(Command& c) {
    auto find = [&](uint64_t id) {
        return std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    };
    switch (c.kind) {
        case Command::Kind::Play:
            voices_.push_back({c.voice, std::move(c.clip), c.params});
            break;
        case Command::Kind::Stop:
            if (auto it = find(c.voice); it != voices_.end()) {
                std::lock_guard lock(reportLock_);
                // The clip goes to the report so that its last reference is not dropped while
                // rendering. The id is not added to ended_, which holds natural ends only.
                endedClips_.push_back(std::move(it->clip));
                voices_.erase(it);
            }
            break;
        case Command::Kind::Pause:
        case Command::Kind::Resume:
            if (auto it = find(c.voice); it != voices_.end()) it->paused = c.kind == Command::Kind::Pause;
            break;
        case Command::Kind::Params:
            if (auto it = find(c.voice); it != voices_.end()) it->params = c.params;
            break;
        case Command::Kind::Master:
            master_ = std::isfinite(c.value) ? std::max(c.value, 0.f) : 0.f;
            break;
        case Command::Kind::PauseAll:
            allPaused_ = true;
            break;
        case Command::Kind::ResumeAll:
            allPaused_ = false;
            break;
    }
}

// Resamples by stepping a fractional position through the clip and blending the two frames around
// it. A 24000 Hz clip at pitch 1 in a 48000 Hz mix steps 0.5, so every second output frame lies
// halfway between two clip frames.
bool AudioMixer::mixVoice(Voice& v, float* out, int frames) const {
    const AudioClip& clip = *v.clip;
    const size_t length = clip.frames();
    // An empty clip ends at once; below, there would be no frame to read and fmod would divide by
    // zero.
    if (length == 0) return false;
    const float gain = std::isfinite(v.params.gain) ? std::max(v.params.gain, 0.f) : 0.f;
    const float pitch =
        std::isfinite(v.params.pitch) ? std::clamp(v.params.pitch, kMinPitch, kMaxPitch) : 1.f;
    const double step = static_cast<double>(clip.sampleRate()) / sampleRate_ * pitch;
    const bool stereo = clip.channels() == 2;
    for (int i = 0; i < frames; ++i) {
        const size_t a = static_cast<size_t>(v.position);
        // The last frame blends towards the first when looping, which hides the seam, and
        // otherwise towards itself.
        const size_t b = a + 1 < length ? a + 1 : (v.params.loop ? 0 : a);
        const float t = static_cast<float>(v.position - static_cast<double>(a));
        const float l = clip.sample(a, 0) + (clip.sample(b, 0) - clip.sample(a, 0)) * t;
        const float r = stereo ? clip.sample(a, 1) + (clip.sample(b, 1) - clip.sample(a, 1)) * t : l;
        if (channels_ == 2) {
            out[i * 2] += l * gain;
            out[i * 2 + 1] += r * gain;
        } else {
            out[i] += (l + r) * 0.5f * gain;
        }
        v.position += step;
        if (v.position >= static_cast<double>(length)) {
            if (!v.params.loop) return false;
            // Keeps the overshoot so the loop stays in time: in a clip of 100 frames, 100.5 goes
            // on at 0.5. fmod also copes with a step longer than the whole clip.
            v.position = std::fmod(v.position, static_cast<double>(length));
        }
    }
    return true;
}

void AudioMixer::render(float* out, int frames) {
    {
        std::lock_guard lock(commandLock_);
        // applying_ was cleared by the previous render, so the swap leaves posted_ empty.
        applying_.swap(posted_);
    }
    for (Command& c : applying_) apply(c);
    applying_.clear();

    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.f);
    // While everything is paused the voices neither advance nor end, but commands are still
    // applied above.
    if (!allPaused_) {
        for (size_t i = 0; i < voices_.size();) {
            Voice& v = voices_[i];
            // A paused voice is skipped before mixVoice() and keeps its position. After an erase
            // the index stays, because the next voice has moved into this slot.
            if (v.paused || mixVoice(v, out, frames)) {
                ++i;
                continue;
            }
            std::lock_guard lock(reportLock_);
            ended_.push_back(v.id);
            endedClips_.push_back(std::move(v.clip));
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = 0; i < static_cast<size_t>(frames) * channels_; ++i) {
        // Clamping comes after the sum and the master gain: two voices at 0.8 with master 0.5 give
        // 0.8, not a clipped 0.5.
        const float s = out[i] * master_;
        // A clip with NaN samples must not poison the device: it becomes silence.
        out[i] = std::isfinite(s) ? std::clamp(s, -1.f, 1.f) : 0.f;
    }
    std::lock_guard lock(reportLock_);
    positions_.clear();
    for (const Voice& v : voices_) positions_.emplace_back(v.id, v.position / v.clip->sampleRate());
}

}  // namespace bm
