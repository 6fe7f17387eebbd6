#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_stream.hpp"
#include "engine/audio/decode_ahead.hpp"
#include "engine/audio/device.hpp"
#include "engine/audio/master_chain.hpp"
#include "engine/audio/speakers.hpp"
#include "engine/audio/voice.hpp"
#include "engine/audio/wav_file.hpp"
#include "engine/core/log.hpp"

namespace engine {

using audio_detail::Device;
using audio_detail::MasterChain;
using audio_detail::Voice;

struct Audio::OneShot {
    std::unique_ptr<Voice> voice;
    Ref<Component> owner;
    bool owned = false;
};

namespace {
// The machine's lack of sound is news once per run, not once per world.
void logOnce(bool& said, std::string_view line) {
    if (said) return;
    said = true;
    log::warn("{0}", line);
}
bool noSpeakersSaid = false;
bool noMixerSaid = false;
}  // namespace

Audio::Audio(World& world, bool live, const std::string& recordTo) : settings_(AudioSettings::of(world)) {
    // A player's ears (speakers or a recording) get the game's mix; tests measure raw.
    const bool listened = live || !recordTo.empty();
    const auto levels =
        listened ? audio_detail::MixLevels::game() : audio_detail::MixLevels::unity();
    if (live && recordTo.empty()) openSpeakers(levels);
    if (!device_) {
        device_ = Device::openLoopback(kSampleRate, levels);
        if (device_)
            output_ = Output::Loopback;
        else
            logOnce(noMixerSaid,
                    "The sound library cannot mix offline; the game plays on without sound");
    }
    if (device_ && device_->loopback() && !chain_)
        chain_ = std::make_unique<MasterChain>(*device_, listened ? std::optional(kCeilingDb) : std::nullopt);
    if (!recordTo.empty()) record(recordTo);
    // Nobody listens until a test keeps the sound: from the first clip on, nothing is decoded
    // that only a mixer would need.
    audio::decodeOnFirstUse(output_ == Output::Loopback && !wav_);
    updateSilence();
    if (device_) applySettings();
}

void Audio::openSpeakers(const audio_detail::MixLevels& levels) {
    if (!Device::canMixOnRequest()) {
        // The browser's OpenAL plays to the page itself, through its own limiter.
        device_ = Device::openLive(levels);
        if (device_) output_ = Output::Speakers;
        else logOnce(noSpeakersSaid, "No sound device found; the game plays on without sound");
        return;
    }
    // The speakers pull the very chain a recording writes from, on their own thread.
    std::shared_ptr<Device> mixer = Device::openLoopback(kSampleRate, levels);
    if (!mixer) return;
    auto chain = std::make_unique<MasterChain>(*mixer, kCeilingDb);
    speakers_ = audio_detail::openSpeakers(kSampleRate, [c = chain.get()](float* out, long frames) { c->pull(out, frames); });
    if (!speakers_) return logOnce(noSpeakersSaid, "No sound device found; the game plays on without sound");
    device_ = std::move(mixer);
    chain_ = std::move(chain);
    output_ = Output::Speakers;
}

void Audio::record(const std::string& file) {
    if (output_ != Output::Loopback) {
        log::error("Cannot record the audio to {0}: no offline mixer", file);
        return;
    }
    wav_ = std::make_unique<audio_detail::WavFile>(file, kSampleRate);
    if (!wav_->ok()) wav_.reset();
}

void Audio::updateSilence() {
    // Mixing is most of a headless frame; it is only done when the sound is kept.
    if (output_ == Output::Loopback) device_->setSilent(!wav_ && !capture_);
}

void Audio::setCapture(bool on) {
    capture_ = on;
    updateSilence();
}

Audio::~Audio() {
    // The speakers stop pulling before the chain and the device they pull from go.
    speakers_.reset();
    oneShots_.clear();
    wav_.reset();
    chain_.reset();
    device_.reset();
}

int Audio::sampleRate() const {
    return device_ ? device_->sampleRate() : kSampleRate;
}

void Audio::preload(const AudioClipPtr& clip) {
    if (device_ && clip && !clip->stream) device_->buffer(clip);
}

std::unique_ptr<Voice> Audio::makeVoice(AudioGroup group) {
    return std::make_unique<Voice>(device_, group);
}

void Audio::playOneShot(const AudioClipPtr& clip, float gain, float pitch, AudioGroup group,
                        Ref<Component> owner) {
    if (!clip || !device_) return;
    auto shot = std::make_unique<OneShot>();
    shot->voice = makeVoice(group);
    shot->owner = owner;
    shot->owned = !owner.empty();
    shot->voice->setClip(clip);
    shot->voice->setGain(gain);
    shot->voice->setPitch(pitch);
    shot->voice->play();
    if (!shot->voice->playing()) return;  // out of voices, or an empty clip
    oneShots_.push_back(std::move(shot));
}

int Audio::oneShotsPlaying() const {
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [](auto& s) { return s->voice->playing(); }));
}

void Audio::setOneShotPitch(const Component& owner, float pitch) {
    for (auto& s : oneShots_)
        if (s->owner.get() == &owner) s->voice->setPitch(pitch);
}

// Every voice on the device, the sources' and the one-shots' alike.
void Audio::applySettings() {
    settingsRevision_ = settings_.revision();
    device_->applyGains(settings_);
}

void Audio::mix(long frames) {
    if (frames <= 0) return;
    scratch_.resize(static_cast<std::size_t>(frames) * 2);
    chain_->pull(scratch_.data(), frames);
    rendered_ += frames;
    if (wav_) wav_->write(scratch_.data(), frames);
    if (capture_) captured_.insert(captured_.end(), scratch_.begin(), scratch_.end());
}

void Audio::render(World& world, float dt) {
    if (!device_) return;
    // Music decodes a block a frame, far ahead of what plays; effects one clip a frame. A
    // device that does not mix needs only the lengths: nothing is decoded ahead for it.
    if (!device_->silent()) {
        audio::ClipStream::refillAll();
        audio::decodeNextQueued(*this);
    }
    device_->topUpVoices();
    if (settingsRevision_ != settings_.revision()) applySettings();
    std::erase_if(oneShots_, [](auto& s) { return s->owned && s->owner.empty(); });
    if (output_ == Output::Loopback) {
        if (!started_) startTime_ = world.time() - dt, started_ = true;
        // Counted from the clock, not summed per frame, so N seconds give N seconds of sound.
        long target = std::lround((world.time() - startTime_) * device_->sampleRate());
        if (device_->silent()) {
            device_->advance(target - rendered_);
            rendered_ = std::max(rendered_, target);
        } else {
            mix(target - rendered_);
        }
    }
    std::erase_if(oneShots_, [](auto& s) { return !s->voice->playing() && !s->voice->paused(); });
}

void Audio::objectDestroyed(SceneObject& obj) {
    // A one-shot ends with the source that played it.
    std::erase_if(oneShots_, [&](auto& s) {
        Component* owner = s->owner.get();
        return owner && &owner->object() == &obj;
    });
}

}  // namespace engine
