#pragma once

#include "art/pictures/Canvas.h"
#include "art/Look.h"
#include "art/pictures/PictureName.h"

// One function per family of pictures; each draws onto a fresh, transparent canvas of the
// requested size.
namespace art {

void PaintScrapper(Canvas& canvas, const Look& look, const PictureRequest& request);
void PaintAbility(Canvas& canvas, const Look& look, int slot, bool locked);
void PaintEmptySlot(Canvas& canvas, bool starPower);
void PaintStat(Canvas& canvas, const Look& look, PictureKind stat);
void PaintRankBadge(Canvas& canvas, int rank);
void PaintLeagueBadge(Canvas& canvas, int league);
// Rarity 0 (common) to 6 (chromatic), filled with its colour (chromatic with the rainbow).
void PaintRarityMark(Canvas& canvas, int rarity, Rgb color);
void PaintBox(Canvas& canvas, int kind);
void PaintCurrency(Canvas& canvas, int currency);
void PaintCurrencyPile(Canvas& canvas, int currency);
void PaintMainBackground(Canvas& canvas);
void PaintOverlay(Canvas& canvas, int theme);
void PaintDecoration(Canvas& canvas, int icon);
void PaintReveal(Canvas& canvas, PictureKind kind);
void PaintSeasonal(Canvas& canvas, PictureKind kind);
void PaintInterface(Canvas& canvas, UiPiece piece);
void PaintNavigation(Canvas& canvas, int entry);
// Magenta and black checks: impossible to mistake for a finished picture.
void PaintPlaceholder(Canvas& canvas);

}  // namespace art
