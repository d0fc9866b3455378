#pragma once

#include "report/Report.h"

#include <QImage>

class TProperties;
namespace db {
class ResultSet;
}

// The holder of the card-payment receipt "Makbuz" (A5 landscape). The receipt needs no window of
// its own: this plain object, made once by the main window, keeps the layout and fills it from a
// row of the receipts grid ("EXEC ap_BankaMakbuz"). Values are printed as they are, so a name
// with an apostrophe prints unchanged; the card number is printed only masked.
class TfrmUser {
public:
    explicit TfrmUser(const TProperties &properties);

    // The receipt of one row (its index in the result set).
    report::Report Makbuz(const db::ResultSet &makbuzlar, int satir) const;
    // The receipt in the print preview (through the report seam); nothing for a row not there.
    void MakbuzOnizle(const db::ResultSet &makbuzlar, int satir) const;

    // The company's logo at the receipt's left, drawn.
    static QImage FirmaLogosu();

private:
    const TProperties &m_properties;
};
