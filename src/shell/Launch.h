#pragma once

#include <memory>

#include "game/GameClip.h"
#include "platform/Platform.h"
#include "shell/Settings.h"
#include "stage/Clip.h"
#include "stage/Stage.h"

namespace shell {

// The root of the display: at launch it asks for show-all scaling and holds the rest.
class RootStage : public stage::Clip {
public:
    RootStage() : stage::Clip("rootStage", 1) {}
    void shown(stage::Stage& s);
};

// The launch clip: it stops on its first frame and shows its second 10 ms later.
class StartClip : public stage::Clip {
public:
    StartClip();
    void shown();
    void goStartgo() { gotoAndStop(2); }
};

// One launch of the game: the stage, the root, the start clip and the game clip, wired to a device.
class Launch {
public:
    Launch(platform::Platform& device, Settings settings);
    // Shows the clips; the game's start-up step runs here.
    void start();

    stage::Stage& stage() { return *stage_; }
    game::GameClip& game() { return *game_; }
    StartClip& startClip() { return *start_; }
    bool showAllScaling() const { return showAll_; }

private:
    friend class RootStage;
    Settings settings_;
    std::unique_ptr<stage::Stage> stage_;
    RootStage* root_ = nullptr;
    StartClip* start_ = nullptr;
    game::GameClip* game_ = nullptr;
    bool showAll_ = false;
};

}  // namespace shell
