#pragma once

#include "game/CountdownBar.h"
#include "stage/Clip.h"
#include "stage/DisplayObject.h"
#include "stage/Shape.h"
#include "stage/TextField.h"

namespace assets {

// One face of the card board: drawn only while the board shows that side, so the back is seen
// until the turn passes 90 degrees and the front after it.
class CardFace : public stage::Shape {
public:
    CardFace(std::string name, bool front) : stage::Shape(std::move(name)), front_(front) {}
    bool front() const { return front_; }

protected:
    void drawSelf(stage::Renderer& r, const stage::Transform& t, double opacity) const override;

private:
    bool front_;
};

// The round screen's art, built into the screen's layer; the places are the regular layout's.
struct RoundArt {
    stage::Shape* fonRound = nullptr;             // full-stage background
    stage::Shape* fonTablo = nullptr;             // the panel behind the board
    stage::DisplayObject* tablo = nullptr;        // the card board, turned at every draw
    stage::DisplayObject* vopros = nullptr;       // the face-down card, with `txtClick`
    stage::DisplayObject* voprosClip = nullptr;   // the prompt card
    stage::TextField* txt = nullptr;              // its first text field
    stage::TextField* txt2 = nullptr;             // its second text field
    stage::TextField* namePlayerTxt = nullptr;
    stage::DisplayObject* nowRoundTxtClip = nullptr;
    stage::TextField* nowRoundTxt = nullptr;
    stage::DisplayObject* timeTxtClip = nullptr;
    stage::TextField* timeTxt = nullptr;
    game::CountdownBar* line = nullptr;
    stage::DisplayObject* butOpenVopros = nullptr;
    stage::DisplayObject* butStartTimer = nullptr;
    stage::DisplayObject* butYes = nullptr;
    stage::DisplayObject* butNo = nullptr;
};

RoundArt buildRoundArt(stage::DisplayObject& layer);

}  // namespace assets
