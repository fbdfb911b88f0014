/*
 * Reads gettext catalogues and looks texts up in them. `readEntries` feeds trimmed lines to a
 * `CatalogueReader`, which tracks its place within an entry through `field_` and stores the entry
 * once something after it, or the end of the text, shows that it is complete.
 */
#include "engine/ui/localisation.h"

#include <algorithm>

#include "engine/platform/data_folder.h"
#include "engine/platform/error.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

/// What becomes of an entry without a translation.
enum class Blanks { skip, keep };

/// Gathers entries from the lines of a catalogue.
class CatalogueReader {
public:
    explicit CatalogueReader(Blanks blanks) : blanks_(blanks) {}

    /// False for a line that makes no sense where it stands.
    bool read(std::string_view line) {
        if (line.empty()) return true;
        if (line.starts_with('#')) {
            endEntry();
            // Set after `endEntry` has cleared the previous entry's mark, so it belongs to the
            // entry that follows. `|=` keeps it through further comment lines.
            fuzzy_ |= line.starts_with("#,") && line.find("fuzzy") != line.npos;
            return true;
        }
        if (take(line, "msgid ")) {
            endEntry();
            // `endEntry` leaves `field_` set when the last msgid has had no msgstr, so a second
            // msgid is refused there.
            if (field_) return false;
            field_ = &english_;
        } else if (take(line, "msgstr ")) {
            if (field_ != &english_) return false;
            field_ = &translation_;
        }
        // Keyword lines arrive with the keyword cut off, so they and bare continuation lines are
        // read alike. Other keywords, such as msgctxt, fail for want of an opening quote.
        return field_ && appendQuoted(trimmed(line));
    }

    Catalogue finish() {
        endEntry();
        return std::move(catalogue_);
    }

private:
    static bool take(std::string_view& line, std::string_view keyword) {
        if (!line.starts_with(keyword)) return false;
        line.remove_prefix(keyword.size());
        return true;
    }

    bool appendQuoted(std::string_view text) {
        if (!text.starts_with('"')) return false;
        for (std::size_t i = 1; i < text.size(); ++i) {
            // An unescaped quote has to be the last byte of the line.
            if (text[i] == '"') return i + 1 == text.size();
            // Escapes other than n and t stand for the byte itself, which covers the quote and the
            // backslash.
            const bool escaped = text[i] == '\\' && i + 1 < text.size();
            const char byte = text[escaped ? ++i : i];
            *field_ += escaped && byte == 'n' ? '\n' : escaped && byte == 't' ? '\t' : byte;
        }
        return false;
    }

    void endEntry() {
        if (field_ != &translation_) return;
        // The catalogue's header has an empty msgid and is dropped here. Of two entries with the
        // same English text, the later one wins.
        if (!fuzzy_ && !english_.empty() && (blanks_ == Blanks::keep || !translation_.empty())) {
            catalogue_[english_] = translation_;
        }
        english_.clear();
        translation_.clear();
        field_ = nullptr;
        fuzzy_ = false;
    }

    Blanks blanks_;
    Catalogue catalogue_;
    std::string english_;
    std::string translation_;
    std::string* field_ = nullptr;  ///< The one that a quoted line continues.
    bool fuzzy_ = false;
};

Catalogue readEntries(CatalogueReader reader, std::string_view text, std::string_view fileName) {
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        if (!reader.read(trimmed(line)))
            throw Error("{}:{}: cannot read this line", fileName, number);
        // The last line may lack a newline, and then `size() + 1` would reach past the end.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return reader.finish();
}

}  // namespace

Catalogue parseCatalogue(std::string_view text, std::string_view fileName) {
    return readEntries(CatalogueReader{Blanks::skip}, text, fileName);
}

Catalogue loadTemplateCatalogue() {
    constexpr char file[] = "translations/template.pot";
    return readEntries(CatalogueReader{Blanks::keep}, dataFolder().read(file), file);
}

Catalogue loadCatalogue(const Language& language) {
    if (language.code == languages.front().code) return {};
    const std::string file = fmt::format("translations/{}.po", language.code);
    return parseCatalogue(dataFolder().read(file), file);
}

void Localisation::setLanguage(std::string_view name) {
    const auto found = std::ranges::find(languages, name, &Language::name);
    if (found == languages.end()) return logWarning("unknown language \"{}\"", name);
    if (&*found == language_) return;

    // Loaded before `language_` changes, so that an `Error` leaves the old language and its
    // catalogue in place together.
    catalogue_ = loadCatalogue(*found);
    language_ = &*found;
}

std::string Localisation::translate(std::string_view english) const {
    if (const auto found = catalogue_.find(english); found != catalogue_.end())
        return found->second;
    return std::string{english};
}

}  // namespace engine
