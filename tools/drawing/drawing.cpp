/*
 * Turns one SVG source file into drawings, one for each variant, each with one picture or a series
 * of frames. The source is read once into a `Document`, and every picture then gets an `Expander`
 * of its own, which resolves includes, repeats and expressions with that picture's variables. The
 * size and other properties are read from the root tag after its expansion. Tags are found by
 * searching the text, not by an XML parser, and mistakes are thrown as SourceError with the file's
 * name.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "drawing/expression.h"
#include "drawing/source_error.h"
#include "drawing/text.h"

namespace pack {
namespace {

constexpr std::string_view kEnding = ".svg";
constexpr std::string_view kFramesEnding = ".frames.svg";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr int kDeepestInclude = 16;
constexpr int kLargestCount = 10'000;  // Of frames, or of a repeat's copies.
constexpr std::size_t kNowhere = std::string_view::npos;

// The position of the next start tag of an element.
std::size_t FindTag(std::string_view text, std::string_view element, std::size_t from = 0) {
  const std::string opening = fmt::format("<{}", element);
  for (std::size_t at = text.find(opening, from); at != kNowhere; at = text.find(opening, at + 1)) {
    const std::size_t after = at + opening.size();
    // The name must end here, so that a search for "text" passes over "<textPath". A name at the
    // very end of the text does not count.
    if (text.find_first_of(" \t\r\n/>", after) == after) return at;
  }
  return kNowhere;
}

// The start tag that a text begins with. An expression in an attribute may hold a '>' of its own.
std::string_view LeadingTag(const std::string& file, std::string_view text) {
  // The quote that is open at this point, or 0 outside a value. The other kind of quote within a
  // value does not end it.
  char quote = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (quote) {
      if (text[at] == quote) quote = 0;
    } else if (text[at] == '"' || text[at] == '\'') {
      quote = text[at];
    } else if (text[at] == '>') {
      return text.substr(0, at + 1);
    }
  }
  throw SourceError(file, fmt::format("the tag {} does not end", text.substr(0, text.find_first_of(kBlanks))));
}

// Steps from one quoted value to the next, so a name that appears inside a value is not taken for
// an attribute. The result is a view into `tag`, on which `AddClasses` relies to find its place.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find_first_of(kBlanks); at != kNowhere;) {
    const std::size_t start = tag.find_first_not_of(kBlanks, at);
    const std::size_t open = tag.find_first_of("\"'", start);
    if (open == kNowhere) break;
    const std::size_t close = tag.find(tag[open], open + 1);
    // The name runs up to the equals sign or a blank, and must match as a whole: "width" does not
    // find "data-width".
    if (tag.substr(start, tag.find_first_of("= \t\r\n", start) - start) == name) {
      return tag.substr(open + 1, close - open - 1);
    }
    at = close == kNowhere ? kNowhere : close + 1;
  }
  return std::nullopt;
}

// An attribute that lists N numbers. A missing one leaves the values as they are.
template <std::size_t N>
std::array<float, N> Numbers(const std::string& file, std::string_view tag, std::string_view name,
                             std::array<float, N> values) {
  const auto text = Attribute(tag, name);
  if (!text) return values;
  std::istringstream stream{std::string(*text)};
  for (float& value : values) stream >> value;
  const bool complete = !stream.fail();
  // Takes what follows the last number. Only "px" may stand there, so one number too many is
  // refused as well.
  std::string unit;
  stream >> unit;
  if (!complete || !(unit.empty() || unit == "px")) {
    throw SourceError(file, fmt::format("{}=\"{}\" must be {} number{}", name, *text, N, N == 1 ? "" : "s"));
  }
  return values;
}

int Count(const std::string& file, std::string_view tag, std::string_view name, int least) {
  // The -1 for a missing attribute lies below either caller's least count, so it is refused like a
  // bad number. A fraction is cut off: 2.7 counts as 2.
  const float count = Numbers<1>(file, tag, name, {-1})[0];
  if (count < static_cast<float>(least) || count > kLargestCount) {
    throw SourceError(file, fmt::format("{} needs a {} from {} to {}", tag, name, least, kLargestCount));
  }
  return static_cast<int>(count);
}

// A source file, split at its root element and rid of comments.
struct Document {
  Document(const SourceTree& tree, const std::string& file) {
    std::string text = tree.Read(file);
    // Comments go first, so that tags within them are not found later. The search goes on from
    // where the comment stood.
    for (std::size_t at = 0; (at = text.find("<!--", at)) != kNowhere;) {
      const std::size_t end = text.find("-->", at);
      if (end == kNowhere) throw SourceError(file, "a comment does not end");
      text.erase(at, end + 3 - at);
    }
    const std::size_t start = FindTag(text, "svg");
    // The last end tag, so that nested <svg> elements stay within the content.
    const std::size_t end = text.rfind("</svg>");
    if (start == kNowhere || end == kNowhere || end < start) throw SourceError(file, "has no <svg>...</svg>");
    // Both parts are copied into strings, since `text` ends with the constructor.
    rootTag = LeadingTag(file, std::string_view(text).substr(start, end - start));
    content = text.substr(start + rootTag.size(), end - start - rootTag.size());
    if (FindTag(content, "text") != kNowhere) throw SourceError(file, "holds <text>; use a label or paths");
  }

  std::string rootTag;
  std::string content;
};

// Works includes, repeats and expressions into the text of one picture.
class Expander {
 public:
  Expander(const SourceTree& tree, Variables variables) : _tree(tree), _variables(std::move(variables)) {}

  // Copies the text up to the nearest repeat or include with its expressions worked out, replaces
  // that element by its expansion, and goes on behind it. Repeat and Include call back into this
  // for what they hold, so the elements may be nested.
  std::string Expand(const std::string& file, std::string_view text) {
    std::string result;
    for (;;) {
      const std::size_t repeat = FindTag(text, "repeat");
      // kNowhere is the largest value, so the minimum is the nearer tag, or kNowhere if neither is
      // left.
      const std::size_t next = std::min(repeat, FindTag(text, "include"));
      result += Substitute(file, text.substr(0, next), _variables);
      if (next == kNowhere) return result;
      text.remove_prefix(next);
      const std::string_view tag = LeadingTag(file, text);
      text.remove_prefix(tag.size());
      // The tag's own expressions are resolved first, so a count or a file name may depend on a
      // variable. The body of a repeat stays as it is, because its counter differs from copy to
      // copy.
      const std::string resolvedTag = Substitute(file, tag, _variables);
      result += next == repeat ? Repeat(file, resolvedTag, TakeRepeatBody(file, text)) : Include(file, resolvedTag);
    }
  }

 private:
  // Cuts a repeat's content and its end tag off the front of the text.
  static std::string_view TakeRepeatBody(const std::string& file, std::string_view& text) {
    constexpr std::string_view kEndTag = "</repeat>";
    // Every start tag before the end found so far moves that end on by one. In
    // "a<repeat>b</repeat>c</repeat>" the first end tag belongs to the inner repeat, so the body
    // reaches to the second.
    std::size_t end = text.find(kEndTag);
    for (std::size_t inner = FindTag(text, "repeat"); end != kNowhere && inner < end;
         inner = FindTag(text, "repeat", inner + 1)) {
      end = text.find(kEndTag, end + 1);
    }
    if (end == kNowhere) throw SourceError(file, "a <repeat> has no </repeat>");
    const std::string_view body = text.substr(0, end);
    text.remove_prefix(end + kEndTag.size());
    return body;
  }

  std::string Repeat(const std::string& file, std::string_view tag, std::string_view body) {
    const int count = Count(file, tag, "count", 0);
    const auto counter = Attribute(tag, "as");
    // Restored after the last copy, so the counter is unknown outside the repeat, and an outer
    // variable of the same name has its value back.
    const Variables outer = _variables;
    std::string result;
    for (int index = 0; index < count; ++index) {
      // Counts from 0. Without "as" the copies have no counter; a count of 0 leaves nothing.
      if (counter) _variables[std::string(*counter)] = index;
      result += Expand(file, body);
    }
    _variables = outer;
    return result;
  }

  std::string Include(const std::string& file, std::string_view tag) {
    const std::string piece(Attribute(tag, "href").value_or(""));
    if (!_tree.Has(piece)) throw SourceError(file, fmt::format("{} names no file", tag));
    // Sixteen includes may lie within each other; one more is taken for a cycle. Includes side by
    // side do not add up, since each lowers the depth again when it is done.
    if (++_includeDepth > kDeepestInclude) throw SourceError(file, fmt::format("{} includes itself", tag));
    // A piece is read once per expander, however often it is included. Its content is expanded in
    // place while deeper includes add to the map, which works because a std::map does not move its
    // entries. The piece sees the variables in force at the include.
    std::string result = Expand(piece, _pieces.try_emplace(piece, _tree, piece).first->second.content);
    --_includeDepth;
    return result;
  }

  const SourceTree& _tree;
  Variables _variables;
  std::map<std::string, Document> _pieces;
  int _includeDepth = 0;
};

struct Variant {
  std::string name;
  std::string classes;
};

std::vector<Variant> Variants(const std::string& file, std::string_view rootTag, std::string_view ending) {
  // Without a slash rfind gives npos, and npos + 1 is 0, so the folder is empty.
  const std::string folder = file.substr(0, file.rfind('/') + 1);
  std::vector<Variant> variants;
  for (std::string& pair : Words(Attribute(rootTag, "data-variants").value_or(""))) {
    const std::size_t colon = pair.find(':');
    if (colon == kNowhere) throw SourceError(file, fmt::format("the variant \"{}\" is not NAME:CLASS", pair));
    // Classes are separated by commas in the source and by blanks in the tag: in icons/star.svg
    // "gold:big,shiny" gives the name "icons/gold" and the classes "big shiny".
    std::ranges::replace(pair, ',', ' ');
    variants.push_back({folder + pair.substr(0, colon), pair.substr(colon + 1)});
  }
  if (variants.empty()) variants.push_back({file.substr(0, file.size() - ending.size()), ""});
  return variants;
}

void AddClasses(std::string& tag, const std::string& classes) {
  if (const auto existing = Attribute(tag, "class")) {
    // The value found is a view into `tag`, so the distance between the two is where it starts.
    // The new classes go in front of those already there.
    tag.insert(existing->data() - tag.data(), classes + " ");
  } else {
    // Just before the closing '>'.
    tag.insert(tag.size() - 1, fmt::format(" class=\"{}\"", classes));
  }
}

Picture MakePicture(const SourceTree& tree, const std::string& file, const Document& document, const Variant& variant,
                    Variables variables) {
  Expander expander(tree, std::move(variables));
  // Expanded before any attribute is read, so that a size may be an expression and differ between
  // frames or variants.
  std::string tag = expander.Expand(file, document.rootTag);
  if (!variant.classes.empty()) AddClasses(tag, variant.classes);

  Picture picture{.file = file, .svg = tag};
  // A missing width or height becomes 0 and is refused below; the other properties keep the
  // picture's defaults.
  picture.width = Numbers<1>(file, tag, "width", {0})[0];
  picture.height = Numbers<1>(file, tag, "height", {0})[0];
  picture.density = Numbers<1>(file, tag, "data-density", {picture.density})[0];
  picture.pivot = Numbers(file, tag, "data-pivot", picture.pivot);
  picture.border = Numbers(file, tag, "data-border", picture.border);
  if (picture.width <= 0 || picture.height <= 0 || picture.density <= 0) {
    throw SourceError(file, "needs a width, a height and a density above 0");
  }

  for (const std::string& style : Words(Attribute(tag, "data-style").value_or(""))) {
    const std::string sheet = fmt::format("shared/{}.css", style);
    if (!tree.Has(sheet)) throw SourceError(file, fmt::format("the style sheet {} is missing", sheet));
    // The sheet is expanded like the drawing, so it may use the same variables. CDATA lets it hold
    // '<' and '&' as they are.
    picture.svg += fmt::format("<style><![CDATA[{}]]></style>", expander.Expand(sheet, tree.Read(sheet)));
  }
  picture.svg += expander.Expand(file, document.content) + "</svg>";
  return picture;
}

}  // namespace

std::vector<Drawing> ExpandDrawing(const SourceTree& tree, const std::string& file) {
  const Document document(tree, file);
  // Such a name ends in ".svg" too, so the longer ending decides which one is cut off the
  // drawing's name.
  const bool isFrameSet = file.ends_with(kFramesEnding);
  // Read from the root tag before expansion, so it has to be a plain number.
  const int frames = isFrameSet ? Count(file, document.rootTag, "data-frames", 1) : 1;

  std::vector<Drawing> drawings;
  for (const Variant& variant : Variants(file, document.rootTag, isFrameSet ? kFramesEnding : kEnding)) {
    Drawing& drawing = drawings.emplace_back(Drawing{variant.name, isFrameSet});
    for (int index = 0; index < frames; ++index) {
      // A double, so that the divisions below keep their fractions.
      const double frame = index;
      // Of four frames, t runs 0, 0.25, 0.5, 0.75 and stops short of 1, as a loop needs, while u
      // runs from 0 to exactly 1. For a single frame the divisor of u is raised to 1, which makes
      // it 0. The variant counts from 1, since its drawing is already in the list.
      drawing.pictures.push_back(MakePicture(tree, file, document, variant,
                                             {{"frame", frame},
                                              {"frames", frames},
                                              {"t", frame / frames},
                                              {"u", frame / std::max(frames - 1, 1)},
                                              {"variant", drawings.size()}}));
    }
  }
  return drawings;
}

}  // namespace pack
