/*
 * Reads video files into bitmaps and writes bitmaps as MPEG-4 video in an mp4 file, using the
 * FFmpeg libraries. The reader pulls pictures from the decoder, feeds it packets when it runs dry,
 * and converts a picture just when the caller wants its pixels. The writer goes the other way,
 * converting, encoding and storing each picture, and works on a temporary file that takes its
 * final name in Finish. Small owners release the library objects, also when a constructor throws
 * half way, and library errors become exceptions that name the file.
 */
#include "engine/video/VideoFile.h"

#include <filesystem>
#include <system_error>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

std::string Describe(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The log level is global to the process, so setting it once will do. Errors are still logged.
void QuietLibraries() {
    static const bool once = [] {
        av_log_set_level(AV_LOG_ERROR);
        return true;
    }();
    (void)once;
}

// A failed open leaves the context null, and closing null does nothing, so the destructor fits
// every outcome.
struct FormatInput {
    AVFormatContext* context = nullptr;
    ~FormatInput() { avformat_close_input(&context); }
};

struct CodecContext {
    AVCodecContext* context = nullptr;
    ~CodecContext() { avcodec_free_context(&context); }
};

// One frame serves picture after picture. Freeing it also drops its hold on the pixel buffers.
struct Frame {
    AVFrame* frame = av_frame_alloc();
    ~Frame() { av_frame_free(&frame); }
};

struct Packet {
    AVPacket* packet = av_packet_alloc();
    ~Packet() { av_packet_free(&packet); }
};

struct Scaler {
    SwsContext* context = nullptr;
    ~Scaler() { sws_freeContext(context); }
};

// Freeing the context does not close its file, so that comes first. After a finished video `pb` is
// already null.
struct FormatOutput {
    AVFormatContext* context = nullptr;
    ~FormatOutput() {
        if (!context) return;
        if (context->pb) avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

/// Removed unless kept.
struct TemporaryFile {
    std::string path;
    bool keep = false;
    ~TemporaryFile() {
        std::error_code ignored;
        // The error code overload keeps the destructor from throwing, for instance if the file was
        // never created.
        if (!keep) std::filesystem::remove(path, ignored);
    }
};

/// The container its extension names, or none to have every reader look at it. Looking costs more than time: each
/// reader's code is paged in, megabytes of them, and stays resident for the rest of the run.
const AVInputFormat* FormatNamedBy(const std::string& file) {
    const std::string extension = std::filesystem::path(file).extension().string();
    // Skips the dot, as formats go by names such as "mp4". An extension that names no format gives
    // null too, and the readers are then tried.
    return extension.size() > 1 ? av_find_input_format(extension.c_str() + 1) : nullptr;
}

}  // namespace

// Reading

class VideoReader::Implementation {
public:
    // Opens the container, picks the video stream and starts its decoder. The stream details must
    // be read before the choice, as some containers reveal them just in their packets.
    explicit Implementation(std::string file) : file_(std::move(file)) {
        QuietLibraries();
        Check(avformat_open_input(&input_.context, file_.c_str(), FormatNamedBy(file_), nullptr), "cannot open");
        Check(avformat_find_stream_info(input_.context, nullptr), "cannot read the streams of");
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(input_.context, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
        if (stream_ < 0 || !codec) throw Error(file_ + " holds no video that can be decoded");
        const AVStream* stream = input_.context->streams[stream_];
        decoder_.context = avcodec_alloc_context3(codec);
        Check(avcodec_parameters_to_context(decoder_.context, stream->codecpar), "cannot read the video of");
        decoder_.context->thread_count = 1;
        Check(avcodec_open2(decoder_.context, codec, nullptr), "cannot decode");
        // The average rate comes first, the lowest base rate is the fallback. A rate of 30000/1001
        // becomes about 29.97.
        const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
        framesPerSecond_ = rate.num > 0 && rate.den > 0 ? static_cast<float>(av_q2d(rate)) : 0;
        if (framesPerSecond_ <= 0) throw Error(file_ + " tells no frame rate");
        // Zero if the container does not tell the number.
        frameCount_ = static_cast<int>(stream->nb_frames);
        if (decoder_.context->width <= 0 || decoder_.context->height <= 0)
            throw Error(file_ + " tells no picture size");
    }

    int Width() const { return decoder_.context->width; }
    int Height() const { return decoder_.context->height; }
    float FramesPerSecond() const { return framesPerSecond_; }
    int FrameCount() const { return frameCount_; }

    // Asks the decoder for a picture before giving it more, since one packet need not yield
    // exactly one picture. Returns false at the end, and again on further calls until Rewind.
    bool Next() {
        while (true) {
            const int received = avcodec_receive_frame(decoder_.context, picture_.frame);
            if (received == 0) return true;
            if (received == AVERROR_EOF) return false;
            if (received != AVERROR(EAGAIN)) Check(received, "cannot decode");
            if (flushed_) return false;
            const int read = av_read_frame(input_.context, packet_.packet);
            if (read == AVERROR_EOF) {
                flushed_ = true;
                // An empty packet marks the end of input. The decoder may still hold pictures
                // back, so the loop goes on collecting until it reports the end.
                Check(avcodec_send_packet(decoder_.context, nullptr), "cannot decode");
                continue;
            }
            Check(read, "cannot read");
            if (packet_.packet->stream_index == stream_) {
                const int sent = avcodec_send_packet(decoder_.context, packet_.packet);
                // The decoder keeps its own reference to the data, so ours is dropped at once,
                // before any throw.
                av_packet_unref(packet_.packet);
                // A damaged packet loses its picture, not the rest of the clip.
                if (sent < 0 && sent != AVERROR_INVALIDDATA) Check(sent, "cannot decode");
            } else {
                av_packet_unref(packet_.packet);
            }
        }
    }

    // Needs a picture from a successful Next. The caller's bitmap is used again if its shape fits,
    // which spares an allocation per picture.
    void Convert(Bitmap& frame) {
        const int width = picture_.frame->width, height = picture_.frame->height;
        // Returns the same scaler while size and format stay the same, and replaces it when they
        // change within the stream.
        scaler_.context =
            sws_getCachedContext(scaler_.context, width, height, static_cast<AVPixelFormat>(picture_.frame->format),
                                 width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_.context) throw Error(file_ + ": cannot convert its pictures");
        if (frame.width != width || frame.height != height || frame.channels != 4) frame = Bitmap::Blank(width, height);
        // Written from the last row up, so that the bottom row comes first.
        uint8_t* planes[4] = {frame.pixels.data() + frame.Offset(0, height - 1)};
        // For a picture 1920 wide and 1080 high, writing starts at row 1079 and steps back 7680
        // bytes per row.
        int strides[4] = {-width * 4};
        sws_scale(scaler_.context, picture_.frame->data, picture_.frame->linesize, 0, height, planes, strides);
    }

    void Rewind() {
        Check(av_seek_frame(input_.context, stream_, 0, AVSEEK_FLAG_BACKWARD), "cannot rewind");
        // The decoder still holds pictures from before the seek, and after the end it takes no
        // packets until it is flushed.
        avcodec_flush_buffers(decoder_.context);
        flushed_ = false;
    }

private:
    // Negative codes are errors; zero and above pass, as some calls return useful numbers.
    void Check(int code, const char* what) const {
        if (code < 0) throw Error(fmt::format("{} {}: {}", what, file_, Describe(code)));
    }

    std::string file_;
    FormatInput input_;
    CodecContext decoder_;
    Frame picture_;
    Packet packet_;
    Scaler scaler_;
    int stream_ = -1;
    float framesPerSecond_ = 0;
    int frameCount_ = 0;
    bool flushed_ = false;
};

VideoReader::VideoReader(const std::string& file) : implementation_(std::make_unique<Implementation>(file)) {}
// The moves and the destructor are defaulted here, where Implementation is complete, because the
// pointer must be able to delete it.
VideoReader::VideoReader(VideoReader&&) noexcept = default;
VideoReader& VideoReader::operator=(VideoReader&&) noexcept = default;
VideoReader::~VideoReader() = default;

int VideoReader::Width() const { return implementation_->Width(); }
int VideoReader::Height() const { return implementation_->Height(); }
float VideoReader::FramesPerSecond() const { return implementation_->FramesPerSecond(); }
int VideoReader::FrameCount() const { return implementation_->FrameCount(); }

// At the end of the video the bitmap is left as it was.
bool VideoReader::Read(Bitmap& frame) {
    if (!implementation_->Next()) return false;
    implementation_->Convert(frame);
    return true;
}

// The picture is decoded all the same, because later ones may build on it; the conversion is what
// is saved.
bool VideoReader::Skip() { return implementation_->Next(); }
void VideoReader::Rewind() { implementation_->Rewind(); }

// Writing

class VideoWriter::Implementation {
public:
    // The order matters: the encoder is opened before its parameters are copied to the stream, and
    // the stream and file must be ready before the header is written.
    Implementation(std::string file, int width, int height, int framesPerSecond, int quality)
        : file_(std::move(file)), temporary_{file_ + ".part"}, width_(width), height_(height) {
        QuietLibraries();
        // The pixel format keeps one colour sample for each 2x2 block, hence the even sides.
        if (width <= 0 || height <= 0 || width % 2 || height % 2) {
            throw Error(fmt::format("{}: a video of {}x{} needs even sides", file_, width, height));
        }
        if (framesPerSecond <= 0) throw Error(file_ + ": a video needs a frame rate");
        // The container is named outright, because the ending ".part" says nothing about it.
        Check(avformat_alloc_output_context2(&output_.context, nullptr, "mp4", temporary_.path.c_str()),
              "cannot write");
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
        if (!codec) throw Error(file_ + ": no MPEG-4 encoder");
        encoder_.context = avcodec_alloc_context3(codec);
        AVCodecContext& settings = *encoder_.context;
        settings.width = width;
        settings.height = height;
        // One tick per picture, so time stamps are plain picture numbers: at 30 per second, number
        // 45 is shown at 1.5 seconds.
        settings.time_base = {1, framesPerSecond};
        settings.framerate = {framesPerSecond, 1};
        settings.pix_fmt = AV_PIX_FMT_YUV420P;
        // A picture that stands on its own at least once a second, which gives seeking a place to
        // land.
        settings.gop_size = framesPerSecond;
        // Without pictures that refer to later ones, packets leave the encoder in display order.
        settings.max_b_frames = 0;
        settings.thread_count = 1;
        settings.flags |= AV_CODEC_FLAG_QSCALE;
        // A fixed quantizer, where 1 is the finest and 31 the coarsest; a quality of 40 counts as
        // 31. The factor turns it into the encoder's own units.
        settings.global_quality = FF_QP2LAMBDA * std::clamp(quality, 1, 31);
        // Containers such as mp4 keep the codec's setup in their own header, so the encoder must
        // hand it over separately.
        if (output_.context->oformat->flags & AVFMT_GLOBALHEADER) settings.flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder_.context, codec, nullptr), "cannot encode");
        stream_ = avformat_new_stream(output_.context, nullptr);
        if (!stream_) throw Error(file_ + ": cannot add a stream");
        Check(avcodec_parameters_from_context(stream_->codecpar, encoder_.context), "cannot write");
        // A wish rather than a setting: writing the header may choose another time base, which is
        // why Drain converts.
        stream_->time_base = settings.time_base;
        stream_->avg_frame_rate = settings.framerate;
        Check(avio_open(&output_.context->pb, temporary_.path.c_str(), AVIO_FLAG_WRITE), "cannot write");
        Check(avformat_write_header(output_.context, nullptr), "cannot write");
        picture_.frame->format = AV_PIX_FMT_YUV420P;
        picture_.frame->width = width;
        picture_.frame->height = height;
        Check(av_frame_get_buffer(picture_.frame, 0), "cannot write");
        scaler_.context = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P,
                                         SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler_.context) throw Error(file_ + ": cannot convert pictures");
    }

    void Write(const Bitmap& frame) {
        if (finished_) throw Error(file_ + ": written after it was finished");
        if (frame.width != width_ || frame.height != height_ || frame.channels != 4) {
            throw Error(fmt::format("{}: a picture of {}x{} in a video of {}x{}", file_, frame.width, frame.height,
                                    width_, height_));
        }
        // The encoder may still hold the last picture's buffer. This gives the frame a buffer of
        // its own before it is overwritten.
        Check(av_frame_make_writable(picture_.frame), "cannot write");
        // Bitmaps have their bottom row first, video its top row, so reading starts at the last
        // row and steps backwards.
        const uint8_t* planes[4] = {frame.pixels.data() + frame.Offset(0, height_ - 1)};
        const int strides[4] = {-width_ * 4};
        sws_scale(scaler_.context, planes, strides, 0, height_, picture_.frame->data, picture_.frame->linesize);
        picture_.frame->pts = written_++;
        // The encoder takes the fixed quality from each picture.
        picture_.frame->quality = encoder_.context->global_quality;
        Check(avcodec_send_frame(encoder_.context, picture_.frame), "cannot encode");
        // Emptied after each picture, so that the encoder has room to accept the next.
        Drain();
    }

    // Flushes the encoder, completes and closes the temporary file, then gives it the final name,
    // so nothing half written appears under that name. Further calls after success do nothing.
    void Finish() {
        if (finished_) return;
        Check(avcodec_send_frame(encoder_.context, nullptr), "cannot encode");
        Drain();
        // The trailer completes the mp4 index, without which players cannot find the pictures.
        Check(av_write_trailer(output_.context), "cannot write");
        Check(avio_closep(&output_.context->pb), "cannot write");
        std::error_code failure;
        // Set ahead of the rename, since the file is closed by now and cannot take another picture
        // or trailer.
        finished_ = true;
        std::filesystem::rename(temporary_.path, file_, failure);
        if (failure) throw Error(fmt::format("cannot write {}: {}", file_, failure.message()));
        // The temporary name is no longer ours, so the destructor must not remove anything there.
        temporary_.keep = true;
    }

    int FramesWritten() const { return static_cast<int>(written_); }

private:
    // Moves finished packets to the file until the encoder wants another picture or, after the
    // flush, has no more.
    void Drain() {
        while (true) {
            const int received = avcodec_receive_packet(encoder_.context, packet_.packet);
            if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
            Check(received, "cannot encode");
            // If the header settled on 1/15360 for a video of 30 pictures per second, time stamp 3
            // becomes 1536.
            av_packet_rescale_ts(packet_.packet, encoder_.context->time_base, stream_->time_base);
            packet_.packet->stream_index = stream_->index;
            // The call takes over the packet's data and leaves it blank, so it needs no unref
            // here.
            Check(av_interleaved_write_frame(output_.context, packet_.packet), "cannot write");
        }
    }

    void Check(int code, const char* what) const {
        if (code < 0) throw Error(fmt::format("{} {}: {}", what, file_, Describe(code)));
    }

    std::string file_;
    // Declared after `file_`, from which its path is made, and before `output_`, so that on
    // destruction the file is closed before it is removed.
    TemporaryFile temporary_;
    int width_, height_;
    FormatOutput output_;
    CodecContext encoder_;
    AVStream* stream_ = nullptr;
    Frame picture_;
    Packet packet_;
    Scaler scaler_;
    // Both the number of pictures taken and the time stamp of the next.
    int64_t written_ = 0;
    bool finished_ = false;
};

VideoWriter::VideoWriter(std::string file, int width, int height, int framesPerSecond, int quality)
    : implementation_(std::make_unique<Implementation>(std::move(file), width, height, framesPerSecond, quality)) {}
VideoWriter::VideoWriter(VideoWriter&&) noexcept = default;
VideoWriter& VideoWriter::operator=(VideoWriter&&) noexcept = default;
VideoWriter::~VideoWriter() = default;

void VideoWriter::Write(const Bitmap& frame) { implementation_->Write(frame); }
void VideoWriter::Finish() { implementation_->Finish(); }
int VideoWriter::FramesWritten() const { return implementation_->FramesWritten(); }

}  // namespace engine
