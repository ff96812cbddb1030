/*
 * Builds the display tree for one launch and sets it going. The constructor hangs the start clip
 * and the game clip under the root; start() then requests the scaling, shows the start clip and
 * sends the game to its start-up frame.
 */
#include "shell/Launch.h"

#include "stage/Shape.h"

namespace shell {

void RootStage::shown(stage::Stage& s) { s.setShowAll(true); }

StartClip::StartClip() : stage::Clip("startClip", 2) {
    // Frame 1 is the plain backdrop that stands while the game's first frame is prepared.
    auto& backdrop = addOnFrame<stage::Shape>(1, "splash");
    backdrop.rect({0, 0, game::GameClip::kStageWidth, game::GameClip::kStageHeight}, stage::rgb(0x2b1055),
                  stage::rgb(0x7597de));
    backdrop.mouseEnabled = false;
}

void StartClip::shown() {
    gotoAndStop(1);
    if (stage::Stage* s = stage()) s->delay(10, [this] { goStartgo(); });
}

Launch::Launch(platform::Platform& device, Settings settings) : settings_(std::move(settings)) {
    // The clock holds a reference to device, so device must outlive this object.
    stage_ = std::make_unique<stage::Stage>(game::GameClip::kStageWidth, game::GameClip::kStageHeight,
                                            [&device] { return device.nowMs(); });
    root_ = &stage_->add<RootStage>();
    start_ = &root_->add<StartClip>();
    game_ = &root_->add<game::GameClip>(device, settings_);
    game_->build();
}

void Launch::start() {
    root_->shown(*stage_);
    // Read only after the root has made its request, or it would miss the change.
    showAll_ = stage_->showAll();
    start_->shown();
    game_->gotoAndStop(game::GameClip::kStartup);
}

}  // namespace shell
