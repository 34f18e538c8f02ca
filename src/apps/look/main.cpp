/*
 * Turns a command line into one picture file. The options are bound to the fields of a Request,
 * which parsing fills in before the callback given to RunProgram reads it. The picture is then
 * made in one pass: load, arrange, run the game for a while, compose, draw and save. A thrown
 * exception or a recorded error makes the exit status 1.
 */
#include <CLI/CLI.hpp>

#include "apps/host/CommandLine.h"
#include "apps/look/Studio.h"
#include "engine/io/Paths.h"
#include "engine/render/Display.h"
#include "engine/render/DrawStatistics.h"
#include "engine/render/Quality.h"

namespace {

using namespace engine;
using Triple = std::array<float, 3>;

constexpr float kFramesPerSecond = 30;
constexpr int kLongestSide = 8192;
constexpr float kWidestView = 180;

// The initial values here are the defaults for options that are not given.
struct Request {
    std::vector<std::string> assets;
    std::string output = "look.png";
    std::array<int, 2> size{1280, 640};
    float seconds = 0;
    std::optional<float> turn;
    int quality = 3;
    bool sameSize = false;
    bool noFloor = false;
    look::Shot shot;
};

// CLI11 keeps references to these fields and writes to them while parsing, so the request must
// outlive the app's parse.
void DeclareOptions(CLI::App& app, Request& request) {
    look::Shot& shot = request.shot;
    app.add_option("assets", request.assets, "Paths of models, prefabs or a scene")->required();
    app.add_option("-o,--output", request.output, "The PNG file to write");
    app.add_option("--size", request.size, "WIDTHxHEIGHT")
        ->delimiter('x')
        ->check(CLI::Validator(
            [](const std::string& side) -> std::string {
                // Runs for one side at a time, as the delimiter has split the text: 1280x640 is
                // checked as 1280 and then 640. An empty result tells CLI11 that the value is
                // valid.
                const std::optional<int> pixels = TryParseInt(side);
                if (pixels && *pixels >= 1 && *pixels <= kLongestSide) return "";
                return fmt::format("expected a size such as 1280x640, each side from 1 to {}, not {}", kLongestSide,
                                   side);
            },
            "WIDTHxHEIGHT"));
    app.add_option("--seconds", request.seconds, "Game time to run first")->check(host::NumberFrom(0, "seconds"));
    app.add_option("--quality", request.quality, "0 to 3; the game starts at 2")->check(host::WholeNumber(0, 3));
    app.add_option("--turn", request.turn, "Degrees to turn each prefab by");
    app.add_flag("--same-size", request.sameSize, "Scale the prefabs to one size");
    app.add_flag("--no-floor", request.noFloor, "Leave the floor out");
    app.add_option("--fov", shot.fieldOfView, "Vertical field of view")
        ->check(host::NumberBetween(0, kWidestView, "degrees"));
    // Takes effect during parsing, and so before TakePicture looks for bundles and assets.
    app.add_option_function<std::string>("--content", Paths::SetInstall, "The packed content folder")
        ->check(host::PackedContentCheck());

    CLI::App& camera = *app.add_option_group("Camera", "Any of these moves a scene's own camera too");
    camera.add_option("--yaw", shot.yaw, "Degrees around the subject; 0 is its front");
    camera.add_option("--pitch", shot.pitch, "Degrees above it");
    camera.add_option("--zoom", shot.zoom, "Above 1 is closer")->check(host::NumberAbove(0, "a zoom"));
    const auto addPoint = [&](const char* name, std::optional<Vec3>& point, const char* help) {
        // The callback refers to the field of the Shot itself, not to a local of this function, so
        // it still holds when parsing runs later.
        camera.add_option_function<Triple>(
                  name, [&point](Triple xyz) { point = Vec3(xyz[0], xyz[1], xyz[2]); }, help)
            ->delimiter(',');
    };
    addPoint("--from", shot.position, "X,Y,Z of the camera");
    addPoint("--at", shot.target, "X,Y,Z to look at");
    // The count is known only after parsing. With --yaw 30 it is above 0, and a scene's own camera
    // is moved; --fov is outside the group, so by itself it changes that camera's angle but not
    // its position.
    app.final_callback([&] { shot.preferOwnCamera = camera.count_all() == 0; });
}

void TakePicture(const Request& request) {
    Display::Open({.width = request.size[0], .height = request.size[1], .offscreen = true});
    QualitySettings::SetLevel(request.quality);
    look::Studio::MountBundles();
    look::Studio studio;
    for (const std::string& asset : request.assets) studio.Add(asset);
    studio.Arrange(request.turn, request.sameSize);
    // The comparison includes the end, so 0 seconds still steps once and 2 seconds step 61 times.
    for (int frame = 0; frame <= request.seconds * kFramesPerSecond; ++frame) FrameLoop::Step(1 / kFramesPerSecond);
    // Follows the steps, so that the framing fits where the meshes have got to by then.
    studio.Compose(request.shot, !request.noFloor);

    // The first frame also draws the scenery's shadows, which later frames keep.
    Display::DrawFrame();
    Display::Capture().SavePng(request.output);
    const DrawStatistics& cost = DrawStatistics::Current();
    fmt::print("{}: {} draw calls, {} triangles\n", request.output, cost.drawCalls, cost.triangles);
}

}  // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app("Renders packed content to a picture.", "look");
    DeclareOptions(app, request);
    return host::RunProgram(app, argc, argv, [&] {
        int status = 0;
        // Caught here so that the shutdown below runs after a failure too.
        try {
            TakePicture(request);
        } catch (const std::exception& error) {
            fmt::print(stderr, "look: {}\n", error.what());
            status = 1;
        }
        FrameLoop::Shutdown();
        // Errors that were recorded without a throw also fail the run, those from the shutdown
        // included, even if the picture has been saved.
        return Errors::Any() ? 1 : status;
    });
}
