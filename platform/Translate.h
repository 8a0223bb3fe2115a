#pragma once
// The program's own texts in the user's language. English is written in the code; the other
// languages are Qt translation files built into the program, one of which is loaded at start
// by the locale variables, before the command line is read (so its help is translated too).
// File names and the system's error texts are never translated: they go into a text as
// arguments.
//
// Marking a text so that lupdate finds it:
//   - in a class that declares QUORVIX_TR_FUNCTIONS(TForm1): tr("Close Now?"), the class
//     being the context;
//   - anywhere else: l10n::translate("cmdline", "show this help and exit");
//   - in a table, QT_TRANSLATE_NOOP("TForm1", "Year") where the text stands and
//     tr(row.hint) (or l10n::translate with the same context) where it is shown;
//   - a number: tr("Undo the last rename of %n files in %1?", nullptr, files), with the %n
//     forms of each language in its translation file.
// Values go in through l10n::arg, never by joining pieces, so a language may order them.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A text of a table, marked for lupdate and translated where it is shown; Qt's own definition
// when QtCore is in, so code without Qt (the run plan) can mark texts too.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace l10n {

// The text in the loaded language; the English source itself when none is loaded or the
// translation lacks it. "%n" stands for n.
std::string translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1);

// The text with "%1" to "%9" replaced by the values, all in one pass, so a value that holds
// "%2" itself (a file name may) stays as it is. "%%" is not special; other "%" stay.
std::string arg(std::string_view text, std::initializer_list<std::string_view> values);

// The languages the locale variables ask for, most wanted first, as gettext reads them:
// LC_ALL, else LC_MESSAGES, else LANG names the messages' locale; when that is unset, "C" or
// "POSIX", the messages are English and LANGUAGE is not looked at; otherwise LANGUAGE's
// colon-separated list comes first, then that locale. Each entry without its encoding and
// modifier ("de_DE.UTF-8@euro" is "de_DE"), followed by its bare language ("de") when it
// names a country.
using Environment = std::function<std::optional<std::string>(const char* name)>;
std::vector<std::string> wantedLanguages(const Environment& env);
std::vector<std::string> wantedLanguages(); // from the process's environment

// Loads the translation of the first wanted language the program ships ("en" and "C" stand
// for English, which is built in), in place of the one loaded before, also in Qt once the Qt
// application is made (see useInQt). Returns its language, or "" for English.
std::string loadTranslation(const std::vector<std::string>& languages);
inline std::string loadTranslation()
{
    return loadTranslation(wantedLanguages());
}

// The language loaded; "" for English.
const std::string& language();

// Once the Qt application is made: Qt's own texts (a field's pop-up menu) in the loaded
// language, from Qt's translations when the system has them, and ours for code that asks
// QCoreApplication::translate. In English, neither.
void useInQt();

} // namespace l10n

// Gives a class a static tr() with the class's name as the context, as lupdate reads it
// (lupdate is told that this stands for Q_DECLARE_TR_FUNCTIONS).
#define QUORVIX_TR_FUNCTIONS(context)                                                              \
public:                                                                                            \
    static std::string tr(const char* sourceText, const char* disambiguation = nullptr,            \
                          int n = -1)                                                              \
    {                                                                                              \
        return l10n::translate(#context, sourceText, disambiguation, n);                           \
    }                                                                                              \
                                                                                                   \
private:
