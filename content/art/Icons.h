#pragma once
// The game's icons, drawn by code. Each entry paints itself into a canvas of its own size;
// BuildIconAtlas (IconAtlas.h) packs them all into one texture. Names are stable: the HUD and
// the menus look icons up by them.
#include <vector>

namespace content {

class Canvas2D;

struct IconDef {
    const char* name;
    int width, height;
    void (*paint)(Canvas2D&);
};

// Every icon, in a fixed order: weapons, drinks, ammunition by ammo type, then HUD pieces.
const std::vector<IconDef>& Icons();
// The entry with that name, or null.
const IconDef* FindIcon(const char* name);

// Names by game index, so that tables of weapons and ammo types can refer to their icons.
// Out-of-range indices give null.
const char* AmmoIconName(int ammoType);
int AmmoIconCount();

// Painters, grouped by file.
void PaintPistol(Canvas2D& c);
void PaintAssaultRifle(Canvas2D& c);
void PaintSubmachineGun(Canvas2D& c);
void PaintShotgun(Canvas2D& c);
void PaintSniperRifle(Canvas2D& c);
void PaintRocketLauncher(Canvas2D& c);
void PaintShieldDrink(Canvas2D& c);
void PaintHealthDrink(Canvas2D& c);

void PaintAmmoLight(Canvas2D& c);
void PaintAmmoMedium(Canvas2D& c);
void PaintAmmoHeavy(Canvas2D& c);
void PaintAmmoShells(Canvas2D& c);
void PaintAmmoRockets(Canvas2D& c);

void PaintStorm(Canvas2D& c);
void PaintCoin(Canvas2D& c);
void PaintSkull(Canvas2D& c);
void PaintKnobLook(Canvas2D& c);
void PaintKnobShoot(Canvas2D& c);
void PaintEmptySlot(Canvas2D& c);
void PaintHealth(Canvas2D& c);
void PaintShield(Canvas2D& c);
void PaintButton(Canvas2D& c);
void PaintButtonPressed(Canvas2D& c);
void PaintFrame(Canvas2D& c);
void PaintParticle(Canvas2D& c);
void PaintWhite(Canvas2D& c);

}  // namespace content
