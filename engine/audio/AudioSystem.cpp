/*
 * Connects the sources to the mixer through voice ids that both sides store. A started voice is
 * posted to the mixer at once; later changes of level, pitch or loop wait for endFrame(), which
 * sends only what differs from the values last sent. Reports come back in beginFrame(), where
 * ended voices leave their source. Without a device, endFrame() also renders the frame's audio and
 * applies that report straight away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Platform.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace bm {

const char* audioEventName(AudioEvent::Kind kind) {
    switch (kind) {
        case AudioEvent::Kind::Play:
            return "play";
        case AudioEvent::Kind::OneShot:
            return "oneShot";
        case AudioEvent::Kind::Stop:
            return "stop";
        case AudioEvent::Kind::Pause:
            return "pause";
        case AudioEvent::Kind::Resume:
            return "resume";
        case AudioEvent::Kind::End:
            return "end";
    }
    return "?";
}

// The order matters: the mixer takes its rate and channels from the output, so the output opens
// first, and it is started last, once there is a mixer to pull.
AudioSystem::AudioSystem(Engine& engine, bool useDevice) : engine_(engine) {
    if (useDevice) {
        std::string error;
        output_ = deviceServices()->openAudioOutput(&error);
        if (!output_) Log::warning("audio: no sound device (" + error + "); playing silently");
    }
    mixer_ = output_ ? std::make_unique<AudioMixer>(output_->sampleRate(), output_->channels())
                     : std::make_unique<AudioMixer>();
    if (output_) {
        Log::info("audio: " + output_->driver() + " at " + std::to_string(output_->sampleRate()) + " Hz");
        output_->start(*mixer_);
    }
}

AudioSystem::~AudioSystem() {
    // The device thread must stop reading the mixer before it goes.
    output_.reset();
}

// Null when no engine is current or the engine has no audio system, so callers must check.
AudioSystem* AudioSystem::find() {
    Engine* e = Engine::tryCurrent();
    return e ? e->system<AudioSystem>() : nullptr;
}

void AudioSystem::addSource(AudioSource& s) {
    // Also clears out refs whose source is gone; the search below then keeps a source from being
    // listed twice.
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.emplace_back(&s);
}

void AudioSystem::removeSource(AudioSource& s) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) { return !r || r.get() == &s; });
}

void AudioSystem::record(AudioEvent::Kind kind, const AudioSource& s, const std::string& clip, float scale,
                         bool loop) {
    AudioEvent e;
    e.kind = kind;
    e.frame = engine_.clock().frameCount();
    e.time = engine_.clock().frameTime();
    e.clip = clip;
    e.object = s.gameObject().name();
    // Channel and master levels are left out, and mute is kept as a flag of its own. A volume of
    // 1.5 at scale 0.5 is recorded as 0.5.
    e.volume = Mathf::clamp01(s.volume) * scale;
    e.pitch = s.pitch;
    e.loop = loop;
    e.muted = s.mute;
    history_.push_back(std::move(e));
    if (history_.size() > kHistoryLimit) history_.pop_front();
}

// Starts one voice on the mixer and lists it on the source with the values sent, so that
// syncParams() can tell what changed later.
void AudioSystem::startVoice(AudioSource& s, const ClipRef& clip, float scale, bool main) {
    if (!std::isfinite(scale) || scale < 0.f) scale = 0.f;
    addSource(s);
    if (main) {
        // play() restarts the main clip; one-shots already sounding go on.
        auto it = std::find_if(s.voices_.begin(), s.voices_.end(),
                               [](const AudioSource::Voice& v) { return v.main; });
        if (it != s.voices_.end()) {
            // The replaced main voice leaves without a Stop or End event: none is recorded here,
            // and the mixer does not report stopped voices.
            mixer_->stop(it->id);
            s.voices_.erase(it);
        }
        s.position_ = 0.f;
    }
    // paused_ covers the whole source, so starting any sound also resumes the voices that were
    // paused. Otherwise the new voice would sound while isPlaying() returned false.
    if (s.paused_) {
        s.paused_ = false;
        for (auto& v : s.voices_) mixer_->setPaused(v.id, false);
    }
    AudioSource::Voice v;
    v.id = nextVoice_++;
    v.clip = clip->name();
    v.scale = scale;
    v.main = main;
    // Must stay the same formula as in syncParams(), or the first sync would post a needless
    // change.
    v.sentGain =
        Mathf::clamp01(s.volume) * AudioListener::channelVolume(s.channel) * scale * (s.mute ? 0.f : 1.f);
    v.sentPitch = s.pitch;
    v.sentLoop = main && s.loop;
    mixer_->play(v.id, clip, {v.sentGain, v.sentPitch, v.sentLoop});
    s.voices_.push_back(v);
    record(main ? AudioEvent::Kind::Play : AudioEvent::Kind::OneShot, s, clip->name(), scale, v.sentLoop);
}

void AudioSystem::stopVoices(AudioSource& s) {
    // An idle source records no Stop, so disabling one leaves no trace in the history.
    if (s.voices_.empty()) return;
    std::string name = s.clip ? s.clip->name() : std::string();
    for (auto& v : s.voices_) mixer_->stop(v.id);
    record(AudioEvent::Kind::Stop, s, name, 1.f, s.loop);
}

void AudioSystem::pauseVoices(AudioSource& s, bool paused) {
    for (auto& v : s.voices_) mixer_->setPaused(v.id, paused);
    record(paused ? AudioEvent::Kind::Pause : AudioEvent::Kind::Resume, s, s.clip ? s.clip->name() : "", 1.f,
           s.loop);
}

void AudioSystem::syncParams() {
    const float master = AudioListener::volume();
    // sentMaster_ starts at -1, outside the 0..1 of the volume, so the first frame sends the
    // level.
    if (master != sentMaster_) {
        mixer_->setMasterGain(master);
        sentMaster_ = master;
    }
    if (AudioListener::paused() != sentPause_) {
        sentPause_ = AudioListener::paused();
        mixer_->setAllPaused(sentPause_);
    }
    for (auto& r : sources_) {
        AudioSource* s = r.get();
        if (!s) continue;
        for (auto& v : s->voices_) {
            const float gain = Mathf::clamp01(s->volume) * AudioListener::channelVolume(s->channel) *
                               v.scale * (s->mute ? 0.f : 1.f);
            // A one-shot does not follow the source's loop flag, or it would never end.
            const bool loop = v.main && s->loop;
            if (gain == v.sentGain && s->pitch == v.sentPitch && loop == v.sentLoop) continue;
            v.sentGain = gain;
            v.sentPitch = s->pitch;
            v.sentLoop = loop;
            mixer_->setParams(v.id, {gain, s->pitch, loop});
        }
    }
}

// Brings the sources in line with the mixer: ended voices are recorded and removed, and main
// voices update the time of their source. isPlaying() turns false here once the last voice is
// gone.
void AudioSystem::applyReport() {
    AudioMixer::Report report = mixer_->collect();
    if (report.ended.empty() && report.positions.empty()) return;
    for (auto& r : sources_) {
        AudioSource* s = r.get();
        if (!s) continue;
        for (auto it = s->voices_.begin(); it != s->voices_.end();) {
            if (std::find(report.ended.begin(), report.ended.end(), it->id) == report.ended.end()) {
                // A voice started since the last render has no position yet, and the source keeps
                // the one it had.
                if (it->main)
                    for (auto& [id, seconds] : report.positions)
                        if (id == it->id) s->position_ = static_cast<float>(seconds);
                ++it;
                continue;
            }
            record(AudioEvent::Kind::End, *s, it->clip, it->scale, false);
            if (it->main) s->position_ = 0.f;
            it = s->voices_.erase(it);
        }
    }
}

void AudioSystem::beginFrame() {
    applyReport();
}

void AudioSystem::endFrame() {
    // Before the render, so that changes made in this frame are heard in this frame's mix.
    syncParams();
    if (output_) return;
    // No device: mix this frame's share of real time here, carrying the fraction of a sample.
    pendingFrames_ += engine_.clock().unscaledDeltaTime() * mixer_->sampleRate();
    // At most ten seconds are mixed for one frame, and the cut to 1 below drops the rest. After a
    // 12 s stall, 480000 of 576000 frames are mixed and the other 96000 are not caught up later.
    const int frames = static_cast<int>(std::min(pendingFrames_, 10.0 * mixer_->sampleRate()));
    pendingFrames_ = std::max(0.0, pendingFrames_ - frames);
    pendingFrames_ = std::min(pendingFrames_, 1.0);
    scratch_.resize(static_cast<size_t>(frames) * mixer_->channels());
    if (frames > 0) mixer_->render(scratch_.data(), frames);
    // Applies the ends of this render now instead of at the next beginFrame().
    applyReport();
}

}  // namespace bm
