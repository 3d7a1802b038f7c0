/*
 * Turns marked-up text into styled runs in passes: the text is cut into tokens, tags without a
 * partner are marked literal, and a stack of open tags then gives each piece of text its style.
 * Tokens are views into the caller's characters, while the returned runs own copies. Matching has
 * to come before the last pass, which pops its stack without checking it.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace bm {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

// For a Text token the kind means nothing; color and size are filled in just for opening tags of
// those kinds.
struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    std::string_view source;  // the characters it was made of
    TagKind kind = TagKind::Bold;
    Vec4 color{1.f};
    float size = 0.f;
    bool literal = false;  // a tag left unmatched: shown as its characters
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strips one pair of equal quotes. The length check keeps a lone quote character from counting as
// both the front and the back.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> parseSize(std::string_view v) {
    v = unquote(v);
    float size = 0.f;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
    // The end check refuses trailing characters, so "12px" is no size, and the finite check is
    // needed because from_chars also accepts "inf" and "nan". A refused size leaves its tag in the
    // text.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(size) || size <= 0.f ||
        size > 1000.f)
        return std::nullopt;
    return size;
}

// A tag starting at text[0] == '<', or nothing when the characters do not form one.
std::optional<Token> readTag(std::string_view text) {
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view inner = text.substr(1, close - 1);
    // Another '<' before the '>' means this one opens nothing. In "a < b <b>" the first '<' fails
    // here and the scan goes on to find the real tag.
    if (inner.find('<') != std::string_view::npos) return std::nullopt;
    Token t;
    t.source = text.substr(0, close + 1);
    if (!inner.empty() && inner.front() == '/') {
        t.type = Token::Type::Close;
        const std::string_view name = inner.substr(1);
        if (name == "b")
            t.kind = TagKind::Bold;
        else if (name == "i")
            t.kind = TagKind::Italic;
        else if (name == "color")
            t.kind = TagKind::Color;
        else if (name == "size")
            t.kind = TagKind::Size;
        else
            return std::nullopt;
        return t;
    }
    t.type = Token::Type::Open;
    if (inner == "b") {
        t.kind = TagKind::Bold;
        return t;
    }
    if (inner == "i") {
        t.kind = TagKind::Italic;
        return t;
    }
    const size_t eq = inner.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = inner.substr(0, eq), value = inner.substr(eq + 1);
    if (name == "color") {
        auto c = parseColor(unquote(value));
        if (!c) return std::nullopt;
        t.kind = TagKind::Color;
        t.color = *c;
        return t;
    }
    if (name == "size") {
        auto s = parseSize(value);
        if (!s) return std::nullopt;
        t.kind = TagKind::Size;
        t.size = *s;
        return t;
    }
    return std::nullopt;
}

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t textStart = 0, i = 0;
    // Emits the plain text gathered since the last tag; nothing is added when two tags touch.
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back({Token::Type::Text, text.substr(textStart, end - textStart)});
    };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        if (auto tag = readTag(text.substr(i))) {
            flushText(i);
            tokens.push_back(*tag);
            i += tag->source.size();
            textStart = i;
        } else {
            ++i;  // a lone '<' stays in the text
        }
    }
    flushText(text.size());
    return tokens;
}

// Tags must close in the order they opened; whatever does not pair up becomes text.
void matchTags(std::vector<Token>& tokens) {
    // Indexes of the tags still open, innermost last.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::Type::Open) {
            open.push_back(i);
        } else if (t.type == Token::Type::Close) {
            // A closing tag pairs with the innermost open tag or not at all. In "<b><i>x</b></i>"
            // the </b> meets <i> and becomes literal, </i> then closes <i>, and <b> is left open,
            // so x and the literal </b> are italic and nothing is bold.
            if (!open.empty() && tokens[open.back()].kind == t.kind)
                open.pop_back();
            else
                t.literal = true;
        }
    }
    // Tags still open at the end never found a partner, so they become text too and style nothing.
    for (size_t i : open) tokens[i].literal = true;
}

}  // namespace

std::optional<Vec4> parseColor(std::string_view v) {
    struct Named {
        const char* name;
        Vec4 color;
    };
    static const Named names[] = {
        {"black", {0, 0, 0, 1}},           {"white", {1, 1, 1, 1}},         {"red", {1, 0, 0, 1}},
        {"green", {0, 0.5f, 0, 1}},        {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 0.92f, 0.016f, 1}}, {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},   {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    if (v.empty()) return std::nullopt;
    if (v.front() != '#') {
        // Names match in lower case exactly, while hex digits may be in either case.
        for (const Named& n : names)
            if (v == n.name) return n.color;
        return std::nullopt;
    }
    const std::string_view hex = v.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    int digits[8] = {};
    for (size_t i = 0; i < hex.size(); ++i)
        if ((digits[i] = hexDigit(hex[i])) < 0) return std::nullopt;
    // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 88 hex, 136/255.
    if (hex.size() == 3) return Vec4(digits[0] / 15.f, digits[1] / 15.f, digits[2] / 15.f, 1.f);
    // Alpha starts at 1 and six digits write just three channels, so "#ff8000" gives 1, 128/255, 0
    // and stays opaque.
    Vec4 c(1.f);
    for (size_t k = 0; k < hex.size() / 2; ++k)
        c[static_cast<int>(k)] = (digits[2 * k] * 16 + digits[2 * k + 1]) / 255.f;
    return c;
}

std::vector<TextRun> parseRichText(std::string_view text) {
    std::vector<Token> tokens = tokenize(text);
    matchTags(tokens);
    std::vector<TextRun> runs;
    // Points into tokens, which must not grow or shrink from here on.
    std::vector<const Token*> styles;
    auto current = [&] {
        TextRun r;
        // Goes from the outermost tag inwards, so an inner colour or size replaces an outer one,
        // while bold and italic add up.
        for (const Token* s : styles) {
            switch (s->kind) {
                case TagKind::Bold:
                    r.bold = true;
                    break;
                case TagKind::Italic:
                    r.italic = true;
                    break;
                case TagKind::Color:
                    r.color = s->color;
                    break;
                case TagKind::Size:
                    r.size = s->size;
                    break;
            }
        }
        return r;
    };
    auto append = [&](std::string_view chars) {
        TextRun r = current();
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Joins pieces that a literal tag or a tag without effect had split: "a</b>c" is three
            // tokens but one run.
            if (last.color == r.color && last.size == r.size && last.bold == r.bold &&
                last.italic == r.italic) {
                last.text += chars;
                return;
            }
        }
        r.text = std::string(chars);
        runs.push_back(std::move(r));
    };
    for (const Token& t : tokens) {
        if (t.type == Token::Type::Text || t.literal) {
            append(t.source);
        } else if (t.type == Token::Type::Open) {
            styles.push_back(&t);
        } else {
            // The stack cannot be empty here, since matchTags left as non-literal just those
            // closing tags that pair with the latest open one.
            styles.pop_back();
        }
    }
    return runs;
}

}  // namespace bm
