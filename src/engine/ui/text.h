#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

// A label. What does not fit its rectangle flows over the edges and is never cut off. The layout and the glyphs are
// kept until the text, the style or the rectangle changes; colours are free to animate.
class Text final : public Graphic {
 public:
  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);

  // The room it wants at its full size: the width without wrapping, and the height at the rectangle's width.
  float PreferredWidth() const;
  float PreferredHeight() const;

  // For editing, in the node's own space: the caret, a box of no width, in front of the character with that index, and
  // the index whose caret is nearest to a point. Indices count code points, tags left out.
  Rect CaretAt(int index) const;
  int IndexAt(Vec2 point) const;

  const TextLayout& Layout() const;

  void Draw(DrawList& list, const Placement& placement, const Rect& clip, float alpha) override;
  void Expose(Fields& fields) override;

  TextStyle style;
  Color outlineColor{0.169f, 0.106f, 0.090f, 1};  // The dark brown that the art is outlined in.

 private:
  // A glyph or its outline, ready to draw.
  struct Piece {
    const Texture* texture;
    Rect box;
    Rect uv;
    std::optional<Color> color;
    bool isOutline;
  };

  // What the layout was made for, and what is known of it.
  struct Cache {
    TextStyle style;
    Rect room;
    TextLayout layout;
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    std::vector<Piece> pieces;
    Rect piecesBox;
    float piecesDensity = 0;  // Pixels a unit; 0 while there are no pieces.
    int piecesEdition = 0;    // That of the glyph cache.
  };

  Cache& Current() const;
  Vec2 NaturalSize(bool wrap) const;
  void MakePieces(Cache& cache, float density) const;

  std::string _text;
  mutable std::optional<Cache> _cache;
};

}  // namespace engine
