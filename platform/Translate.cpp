#include "platform/Translate.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace l10n {

namespace {

// Made at the first load and kept to the end: the Qt application holds it once it is in use.
QTranslator* ours = nullptr;
std::string loaded;

// "de_DE.UTF-8@euro" -> "de_DE".
std::string withoutEncoding(std::string_view locale)
{
    const std::size_t cut = locale.find_first_of(".@");
    return std::string(locale.substr(0, cut));
}

bool isEnglish(std::string_view language)
{
    return language == "en" || language.starts_with("en_") || language == "C" ||
           language == "POSIX";
}

void addLanguage(std::vector<std::string>& list, std::string_view entry)
{
    const std::string full = withoutEncoding(entry);
    if (full.empty())
        return;
    auto add = [&](std::string l) {
        for (const std::string& known : list)
            if (known == l)
                return;
        list.push_back(std::move(l));
    };
    add(full);
    if (const std::size_t country = full.find('_'); country != std::string::npos)
        add(full.substr(0, country));
}

} // namespace

std::string translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n)
{
    QString text;
    if (ours)
        text = ours->translate(context, sourceText, disambiguation, n);
    if (text.isEmpty())
        text = QString::fromUtf8(sourceText);
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text.toStdString();
}

std::string arg(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = std::size_t(text[i + 1] - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::vector<std::string> wantedLanguages(const Environment& env)
{
    auto value = [&](const char* name) {
        std::optional<std::string> v = env(name);
        return v ? *v : std::string();
    };
    std::string messages = value("LC_ALL");
    if (messages.empty())
        messages = value("LC_MESSAGES");
    if (messages.empty())
        messages = value("LANG");
    // LANGUAGE is a wish of its own, taken also where no locale is set or the locale is C, as
    // Qt's programs take it: the texts are Unicode whatever the locale's character set. The C
    // and POSIX locales themselves stand for English.
    const std::string bare = withoutEncoding(messages);
    std::vector<std::string> list;
    const std::string languages = value("LANGUAGE");
    std::size_t from = 0;
    while (from <= languages.size()) {
        std::size_t to = languages.find(':', from);
        if (to == std::string::npos)
            to = languages.size();
        addLanguage(list, std::string_view(languages).substr(from, to - from));
        from = to + 1;
    }
    addLanguage(list, bare);
    return list;
}

std::vector<std::string> wantedLanguages()
{
    return wantedLanguages([](const char* name) -> std::optional<std::string> {
        const char* v = std::getenv(name);
        if (!v)
            return std::nullopt;
        return std::string(v);
    });
}

std::string loadTranslation(const std::vector<std::string>& languages)
{
    if (!ours)
        ours = new QTranslator;
    loaded.clear();
    // An empty translator gives every text in English.
    (void)ours->load(QString());
    for (const std::string& language : languages) {
        if (isEnglish(language))
            break;
        // Built into the program: nothing to look for on disk.
        if (ours->load(
                QStringLiteral(":/i18n/quorvix_%1.qm").arg(QString::fromStdString(language)))) {
            loaded = language;
            break;
        }
    }
    useInQt();
    return loaded;
}

const std::string& language()
{
    return loaded;
}

void useInQt()
{
    if (!QCoreApplication::instance())
        return;
    // Qt's own texts come with Qt; without them those few stay English.
    static QTranslator qt;
    QCoreApplication::removeTranslator(&qt);
    if (ours)
        QCoreApplication::removeTranslator(ours);
    if (loaded.empty())
        return;
    QCoreApplication::installTranslator(ours);
    if (qt.load(QStringLiteral("qtbase_%1").arg(QString::fromStdString(loaded)),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
}

} // namespace l10n
