// A long clip's 16-bit mono samples, made a piece at a time while it plays, from its encoded form.

#include "app/audio/clip_stream.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/audio_synth/clip_sound.h"
#include "engine/audio_synth/synth.h"
#include "engine/components/audio_clip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace velmora::audio {
namespace {

// Clamping comes first, because a value beyond full scale would not fit in 16 bits. 1.0 becomes
// 32767, -1.0 becomes -32767 and 0.5 rounds to 16384.
std::int16_t to_pcm(double value) {
    return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

class RecipeStream final : public ClipStream {
public:
    // `synth` must not be null, since its length is read here. `scale` multiplies each sample as
    // it is read.
    RecipeStream(std::unique_ptr<SynthStream> synth, double scale, int sample_rate)
        : synth_(std::move(synth)), scale_(scale), sample_rate_(sample_rate) {
        frames_ = synth_->frames();
    }
    int sample_rate() const override { return sample_rate_; }
    std::size_t read(std::int16_t* out, std::size_t wanted) override {
        piece_.resize(wanted);
        const std::size_t made = synth_->render(piece_.data(), wanted);
        // Only the `made` samples are converted. At the recipe's end that can be fewer than
        // `wanted`, and the rest of `out` is left as it was.
        for (std::size_t i = 0; i < made; ++i)
            out[i] = to_pcm(piece_[i] * scale_);
        return made;
    }
    void seek(std::size_t frame) override {
        // Only a place behind the current one needs a rewind; a place ahead is reached from where
        // the synth stands.
        if (frame < synth_->position())
            synth_->rewind();
        // A recipe is made in order: the way there is made and left unheard.
        std::vector<double> skipped(4096);
        // The cost grows with the distance. Going from 0 to frame 10000 renders pieces of 4096,
        // 4096 and 1808. A render that makes nothing ends the loop, which would otherwise never
        // finish for a frame past the end.
        while (synth_->position() < frame) {
            const std::size_t step = std::min(skipped.size(), frame - synth_->position());
            if (synth_->render(skipped.data(), step) == 0)
                break;
        }
    }

private:
    std::unique_ptr<SynthStream> synth_;
    double scale_;
    int sample_rate_;
    std::vector<double> piece_;
};

class VorbisStream final : public ClipStream {
public:
    VorbisStream(std::shared_ptr<const std::vector<unsigned char>> file, double seconds)
        : file_(std::move(file)) {
        int error = 0;
        // The decoder reads straight from these bytes without copying them, so `file_` has to stay
        // alive until the decoder is closed.
        vorbis_ = stb_vorbis_open_memory(file_->data(), static_cast<int>(file_->size()), &error, nullptr);
        if (vorbis_) {
            const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
            channels_ = std::max(1, info.channels);
            sample_rate_ = static_cast<int>(info.sample_rate);
        }
        // The length is counted at the file's own rate, not the device's: 3.5 seconds at 44100 is
        // 154350 frames.
        frames_ = static_cast<std::size_t>(std::llround(seconds * sample_rate_));
    }
    ~VorbisStream() override {
        if (vorbis_)
            stb_vorbis_close(vorbis_);
    }
    int sample_rate() const override { return sample_rate_; }
    std::size_t read(std::int16_t* out, std::size_t wanted) override {
        // Cuts the request at the clip's end: with 1000 frames and position 900, a request for 256
        // becomes 100. The inner min keeps the unsigned subtraction from wrapping.
        wanted = std::min(wanted, frames_ - std::min(frames_, position_));
        std::size_t made = 0;
        while (made < wanted && vorbis_ && !file_ended_) {
            // The decoder is given room in shorts over all channels but answers in frames per
            // channel, hence the multiplication here and the indexing by `channels_` below.
            interleaved_.resize((wanted - made) * static_cast<std::size_t>(channels_));
            const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, interleaved_.data(),
                                                                     static_cast<int>(interleaved_.size()));
            if (got <= 0) {
                file_ended_ = true;
                break;
            }
            // The clip is heard from its object's place: one channel, the file's channels averaged.
            for (int i = 0; i < got; ++i) {
                // Summed as an int because the channels together can pass 16 bits: 30000 and 20000
                // make 50000, averaged to 25000.
                int sum = 0;
                for (int c = 0; c < channels_; ++c)
                    sum += interleaved_[static_cast<std::size_t>(i * channels_ + c)];
                out[made++] = static_cast<std::int16_t>(sum / channels_);
            }
        }
        std::fill(out + made, out + wanted, std::int16_t{0});  // past the file's end, silence
        // Silence counts as played too, so the position keeps to the clip's length and not to what
        // the file held.
        position_ += wanted;
        return wanted;
    }
    void seek(std::size_t frame) override {
        position_ = std::min(frame, frames_);
        // A successful seek clears the ended mark, so a looping clip that ran out of file decodes
        // again from its start. A failed one sets it, and reads then give silence up to the clip's
        // end.
        file_ended_ = !vorbis_ || !stb_vorbis_seek(vorbis_, static_cast<unsigned>(position_));
    }

private:
    std::shared_ptr<const std::vector<unsigned char>> file_;
    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 1;
    int sample_rate_ = 44100;
    std::size_t position_ = 0;
    bool file_ended_ = false;
    std::vector<short> interleaved_;
};

}  // namespace

std::unique_ptr<EncodedClip> EncodedClip::make(const AudioClip& clip,
                                               const std::filesystem::path& content_dir, int sample_rate,
                                               std::string& error) {
    ClipOrigin origin;
    // The origin's fault goes straight into `error`, so a successful lookup also clears whatever
    // message the caller had there.
    if (error = clip_origin(clip, content_dir, origin); !error.empty())
        return nullptr;
    std::unique_ptr<EncodedClip> encoded(new EncodedClip());
    encoded->seconds_ = clip.length;
    encoded->sample_rate_ = sample_rate;
    const std::string where = "sound '" + clip.name + "': ";
    if (origin.recipe) {
        auto synth = SynthStream::open(*origin.recipe, clip.length, sample_rate, error);
        if (!synth) {
            error = where + error;
            return nullptr;
        }
        const double loudest = synth->loudest();
        // Written as a negated comparison so that a NaN is refused as well. It also keeps the
        // division below away from zero.
        if (!(loudest > 1e-6)) {
            error = where + "the recipe makes only silence";
            return nullptr;
        }
        encoded->recipe_ = *origin.recipe;
        // Brings the loudest sample to the recipe's peak: a peak of 0.8 over a loudest sample of
        // 0.5 gives a scale of 1.6.
        encoded->scale_ = synth->peak() / loudest;
        return encoded;
    }
    std::ifstream in(origin.file, std::ios::binary);
    auto bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    int vorbis_error = 0;
    // Opened only to prove that the file decodes, then closed; each stream opens a decoder of its
    // own on the same bytes.
    stb_vorbis* probe =
        stb_vorbis_open_memory(bytes->data(), static_cast<int>(bytes->size()), &vorbis_error, nullptr);
    if (!probe) {
        error = where + "cannot decode " + origin.file.string() + " as OGG Vorbis";
        return nullptr;
    }
    stb_vorbis_close(probe);
    encoded->file_ = std::move(bytes);
    return encoded;
}

// Each call gives an independent stream with its own place in the clip. `file_` tells the two
// kinds apart, and its bytes are shared, so a Vorbis stream keeps them alive by itself.
std::unique_ptr<ClipStream> EncodedClip::open() const {
    if (file_)
        return std::make_unique<VorbisStream>(file_, seconds_);
    std::string ignored;  // the recipe opened once already
    return std::make_unique<RecipeStream>(SynthStream::open(recipe_, seconds_, sample_rate_, ignored), scale_,
                                          sample_rate_);
}

std::size_t EncodedClip::held_bytes() const {
    // The recipe is written out as text on each call just to be measured.
    return file_ ? file_->size() : recipe_.dump().size();
}

}  // namespace velmora::audio
