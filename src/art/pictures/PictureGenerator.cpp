/*
 * Turns a picture name and a size into pixels. Render limits the size, has ParsePictureName turn
 * the name into a request, and hands that request to Paint, which picks one painter by its kind.
 * The painter draws on a canvas made for this call, and the canvas then gives up its pixels as the
 * result. A name that does not parse gets a checkerboard instead of an error. The look book built
 * by the constructor is the one thing that renders share.
 */
#include "art/pictures/PictureGenerator.h"

#include <algorithm>

#include "art/pictures/Draw.h"
#include "art/pictures/Painters.h"

namespace art {

namespace {

// Larger requests are drawn at this size at most; no screen of the game needs more.
constexpr int kMaxSide = 8192;

// The switch has no default, so a new PictureKind leaves the canvas unpainted until it gets a case
// here. What r.index means depends on the kind; its range was checked when the name was parsed.
void Paint(Canvas& canvas, const LookBook& looks, const PictureRequest& r) {
  // Fetched on demand, because requests that are not about a scrapper carry id 0 and need no look.
  const auto look = [&]() -> const Look& { return looks.Of(r.id); };
  switch (r.kind) {
    case PictureKind::ScrapperMain:
    case PictureKind::ScrapperMainLocked:
    case PictureKind::ScrapperFull:
    case PictureKind::ScrapperSkin:
    case PictureKind::ScrapperIcon:
    case PictureKind::ScrapperIconLocked:
      return PaintScrapper(canvas, look(), r);
    case PictureKind::Ability:
      return PaintAbility(canvas, look(), r.index, false);
    case PictureKind::AbilityLocked:
      return PaintAbility(canvas, look(), r.index, true);
    case PictureKind::StatAttack:
    case PictureKind::StatHealth:
    case PictureKind::StatAdvantage:
      return PaintStat(canvas, look(), r.kind);
    case PictureKind::EmptyGadget:
      return PaintEmptySlot(canvas, false);
    case PictureKind::EmptyStarPower:
      return PaintEmptySlot(canvas, true);
    case PictureKind::RankBadge:
      return PaintRankBadge(canvas, r.index);
    case PictureKind::LeagueBadge:
      return PaintLeagueBadge(canvas, r.index);
    case PictureKind::RarityMark:
      return PaintRarityMark(canvas, r.index, looks.RarityColor(r.index));
    case PictureKind::Box:
      return PaintBox(canvas, r.index);
    case PictureKind::Currency:
      return PaintCurrency(canvas, r.index);
    case PictureKind::CurrencyPile:
      return PaintCurrencyPile(canvas, r.index);
    case PictureKind::BackgroundMain:
      return PaintMainBackground(canvas);
    case PictureKind::Overlay:
      return PaintOverlay(canvas, r.index);
    case PictureKind::Decoration:
      return PaintDecoration(canvas, r.index);
    case PictureKind::RevealMask:
    case PictureKind::RevealBand:
    case PictureKind::RevealChromatic:
    case PictureKind::RevealChromaticBand:
      return PaintReveal(canvas, r.kind);
    case PictureKind::SeasonalSkull:
    case PictureKind::SeasonalSkullPanel:
    case PictureKind::SeasonalCandy:
    case PictureKind::SeasonalRay:
      return PaintSeasonal(canvas, r.kind);
    case PictureKind::Interface:
      // The cast holds because kUiNames lists its names in the order of UiPiece.
      return PaintInterface(canvas, static_cast<UiPiece>(r.index));
    case PictureKind::Navigation:
      return PaintNavigation(canvas, r.index);
  }
}

}  // namespace

struct PictureGenerator::Impl {
  explicit Impl(const ArtContent& content) : looks(content, true) {}
  LookBook looks;
};

PictureGenerator::PictureGenerator(const ArtContent& content) : impl_(std::make_unique<Impl>(content)) {}

// Defined here, where Impl is complete, as unique_ptr must be able to delete it.
PictureGenerator::~PictureGenerator() = default;

bool PictureGenerator::Knows(const std::string& name) const { return ParsePictureName(name).has_value(); }

Pixels PictureGenerator::Render(const std::string& name, int width, int height) const {
  // Each side is limited by itself: 10000 x 100 becomes 8192 x 100, and a negative side becomes 0.
  Canvas canvas(std::clamp(width, 0, kMaxSide), std::clamp(height, 0, kMaxSide));
  // An empty canvas returns before the name is looked at, so no painter has to handle a zero side.
  if (canvas.Width() == 0 || canvas.Height() == 0) return canvas.Take();
  if (const auto request = ParsePictureName(name)) {
    Paint(canvas, impl_->looks, *request);
  } else {
    PaintPlaceholder(canvas);
  }
  return canvas.Take();
}

void PaintPlaceholder(Canvas& canvas) {
  cairo_t* cr = canvas.Cr();
  // Eight cells along the shorter side, but none under 4 pixels: 64 gives cells of 8, while 16
  // gives 4 rather than 2.
  const double cell = std::max(4.0, canvas.Shorter() / 8);
  SetColor(cr, Hex(0xff00ff));
  cairo_paint(cr);
  SetColor(cr, Hex(0x000000));
  for (int y = 0; y * cell < canvas.Height(); ++y) {
    // Odd rows start one cell in, which makes the checker; the squares gather in one path for a
    // single fill.
    for (int x = (y % 2); x * cell < canvas.Width(); x += 2) cairo_rectangle(cr, x * cell, y * cell, cell, cell);
  }
  cairo_fill(cr);
}

}  // namespace art
