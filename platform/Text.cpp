#include "platform/Text.h"

#include <QString>

#include "platform/Utf8.h"

namespace {

// Well-formed runs go through Qt's case mapping, which knows non-ASCII letters; a byte that is
// not UTF-8 is kept as it is. So a name in another encoding still gets its ASCII letters
// converted and keeps the rest of its bytes.
template <typename Convert> std::string convertCase(const std::string& s, Convert convert)
{
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t run = i;
        while (run < s.size()) {
            std::size_t step = Utf8SequenceLength(s, run);
            if (step == 0)
                break;
            run += step;
        }
        if (run > i)
            out += convert(QString::fromUtf8(s.data() + i, qsizetype(run - i))).toStdString();
        if (run < s.size())
            out += s[run++];
        i = run;
    }
    return out;
}

} // namespace

std::string AnsiUpperCase(const std::string& s)
{
    return convertCase(s, [](const QString& q) { return q.toUpper(); });
}

std::string AnsiLowerCase(const std::string& s)
{
    return convertCase(s, [](const QString& q) { return q.toLower(); });
}
