#pragma once

#include <QString>
#include <QStringList>

namespace companydb {

// The one form in which product texts are indexed and typed texts are matched: letters in upper
// case with the Turkish rules (ç→Ç, ğ→Ğ, ö→Ö, ş→Ş, ü→Ü), the four letters I, İ, ı and i all
// folded into "I" (users type "filtre" for "FİLTRE" and "tdi" for "TDI"), and the separators of
// part numbers (white space, "-", ".", "/") removed, so "04-465-0H010", "04465 0H010" and
// "044650h010" all read "044650H010". Registered in SQL as af_AramaMetni(text).
QString normaliseSearchText(const QString &text);

// The indexed search text of a product: each field normalised, joined by "|" so that a match
// never spans two fields.
QString productSearchText(const QStringList &fields);

// Turkish letters, and the single-byte forms the ERP stores them in (Þ þ Ý ý Ð ð), replaced by
// their plain Latin letters: "ŞİŞLİ" → "SISLI". Registered in SQL as af_EngChange(text, x), the
// form lookup dialogs compare texts in.
QString englishLetters(const QString &text);

} // namespace companydb
