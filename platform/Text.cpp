#include "platform/Text.h"

#include <QString>

namespace {

bool isValidUtf8(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size())).toUtf8() ==
           QByteArray(s.data(), qsizetype(s.size()));
}

} // namespace

std::string AnsiUpperCase(const std::string& s)
{
    if (!isValidUtf8(s))
        return s;
    return QString::fromUtf8(s.data(), qsizetype(s.size())).toUpper().toStdString();
}

std::string AnsiLowerCase(const std::string& s)
{
    if (!isValidUtf8(s))
        return s;
    return QString::fromUtf8(s.data(), qsizetype(s.size())).toLower().toStdString();
}
