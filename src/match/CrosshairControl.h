#pragma once

// What the HUD root asks of the match's crosshair: the normal crosshair and the sniper overlay, shown or hidden.
namespace match {

class CrosshairControl {
public:
    virtual void showBaseCrossHair(bool isActivated) = 0;
    virtual void showSniperCrossHair(bool isActivated, bool showBaseCross) = 0;

protected:
    ~CrosshairControl() = default;
};

} // namespace match
