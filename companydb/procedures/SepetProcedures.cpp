/*
 * Serves the basket page through three registered procedures. ap_Sepet reads the scope's lines
 * through sepetSatirlari, writes them as grid rows, then sets the totals of the ticked lines as
 * output parameters. ap_SepetDelete removes the lines of the same scope, and ap_SepetDeleteID
 * removes one line by key. Both scope-based procedures build their scope from the same five inputs
 * through SepetKapsami::fromCall, so they select the same lines.
 */
#include "Procedures.h"
#include "SepetSatirlari.h"

namespace companydb::procedures {

namespace {

// The five inputs SepetKapsami::fromCall reads; ap_Sepet and ap_SepetDelete both take them, so
// both accept the same scope.
const QStringList kScopeParameters = {QStringLiteral("@CARIKOD"), QStringLiteral("@PLASIYERMI"),
                                      QStringLiteral("@PLASIYERKODU"), QStringLiteral("@TERMINALNO"),
                                      QStringLiteral("@TUMU")};

// Grid column names in the exact order sepet writes cells. The running index c there must stay in
// step with these 43 entries, so adding or moving a column means changing both places.
const QStringList kSepetColumns = {
    QStringLiteral("INCKEYNO"), QStringLiteral("sp_onay"), QStringLiteral("stok_kodu"), QStringLiteral("STOK_ADI"),
    QStringLiteral("IMG"), QStringLiteral("sp_not"), QStringLiteral("sepet_kayit"), QStringLiteral("uretici_kodu"),
    QStringLiteral("kayit_zamani"), QStringLiteral("marka"), QStringLiteral("muadil"), QStringLiteral("muadil_kod"),
    QStringLiteral("miktar"), QStringLiteral("stok_durum"), QStringLiteral("stok_durum1"), QStringLiteral("stok_durum2"),
    QStringLiteral("stok_durum3"), QStringLiteral("TSTOKDURUM"), QStringLiteral("STOK_BAKIYE"),
    QStringLiteral("STOK_BAKIYE1"), QStringLiteral("STOK_BAKIYE2"), QStringLiteral("STOK_BAKIYE3"),
    QStringLiteral("olcu_br1"), QStringLiteral("Liste_fiat"), QStringLiteral("ORAN1"), QStringLiteral("ORAN2"),
    QStringLiteral("ORAN3"), QStringLiteral("ORAN4"), QStringLiteral("ORAN5"), QStringLiteral("ORAN6"),
    QStringLiteral("ORAN7"), QStringLiteral("cep_isk"), QStringLiteral("OZELFIYAT"), QStringLiteral("NETMALIYET"),
    QStringLiteral("KDVNETMALIYET"), QStringLiteral("NETTOPLAM"), QStringLiteral("KDVLINETTOPLAM"),
    QStringLiteral("raf_kodu"), QStringLiteral("KAMPANYA"), QStringLiteral("KDV_ORANI"), QStringLiteral("plasiyermi"),
    QStringLiteral("plasiyer_kodu"), QStringLiteral("terminal_no"),
};

// The basket grid's rows and, as outputs, the totals of the ticked lines. The grid's discount
// columns: ORAN1-4 the customer's, ORAN5 the line's extra discount, ORAN6 the campaign rate,
// ORAN7 unused.
db::ResultSet sepet(db::ProcedureCall &call)
{
    const SepetKapsami scope = SepetKapsami::fromCall(call);
    // false returns every line of the scope, ticked or not; sepetToplamlari skips the unticked
    // ones itself.
    const QList<SepetSatiri> lines = sepetSatirlari(call.db(), scope, false);

    db::ResultSet rs;
    rs.setColumns(kSepetColumns);
    rs.reserveRows(int(lines.size()));
    for (const SepetSatiri &l : lines) {
        rs.beginRow();
        int c = 0;
        rs.setInt(c++, l.key);
        rs.setInt(c++, l.ticked ? 1 : 0);
        rs.setText(c++, l.productCode);
        rs.setText(c++, l.name);
        // The picture flag goes out as the text "1" or "0", not as an integer.
        rs.setText(c++, l.picture ? QStringLiteral("1") : QStringLiteral("0"));
        rs.setText(c++, l.note);
        rs.setText(c++, l.senderId);
        rs.setText(c++, l.makerCode);
        rs.setText(c++, l.writtenAt);
        rs.setText(c++, l.brand);
        rs.setInt(c++, l.equivalents);
        rs.setText(c++, l.equivalenceGroup);
        rs.setFloat(c++, l.quantity);
        // The four states fill stok_durum to stok_durum3. After TSTOKDURUM, the four balances fill
        // STOK_BAKIYE to STOK_BAKIYE3, one column each.
        for (const QString &state : l.states)
            rs.setText(c++, state);
        rs.setInt(c++, l.factoryStock);
        for (double balance : l.balances)
            rs.setFloat(c++, balance);
        rs.setText(c++, l.unit);
        rs.setFloat(c++, l.listPrice);
        for (int i = 0; i < 4; ++i)
            rs.setFloat(c++, l.discounts[i]);
        rs.setFloat(c++, l.discounts[4]);
        rs.setFloat(c++, l.discounts[5]);
        // ORAN7 is always written as zero. The next two columns carry the raw cep_isk and
        // OZELFIYAT values read from the basket row.
        rs.setFloat(c++, 0.0);
        rs.setFloat(c++, l.lineDiscount);
        rs.setFloat(c++, l.specialPrice);
        rs.setFloat(c++, l.netPrice);
        rs.setFloat(c++, l.netPriceWithVat);
        rs.setFloat(c++, l.netTotal);
        rs.setFloat(c++, l.netTotalWithVat);
        rs.setText(c++, l.shelf);
        rs.setInt(c++, l.campaign);
        rs.setFloat(c++, l.vatRate);
        rs.setText(c++, l.salesRepFlag);
        rs.setText(c++, l.salesRepCode);
        rs.setInt(c++, l.terminal);
    }

    // The totals come from the same priced lines that filled the grid, so the outputs and the rows
    // are computed from identical prices.
    const SepetToplamlari totals = sepetToplamlari(lines);
    call.setOutput(QStringLiteral("@BRUTTUTAR"), totals.gross);
    call.setOutput(QStringLiteral("@SATIRISK"), totals.lineDiscounts);
    call.setOutput(QStringLiteral("@TOPLAMISK"), totals.totalDiscount);
    call.setOutput(QStringLiteral("@KDV"), totals.vat);
    return rs;
}

// "Tüm Sepeti Sil": the lines the basket page shows (whole basket or this user's lines).
db::ResultSet sepetDelete(db::ProcedureCall &call)
{
    const SepetKapsami scope = SepetKapsami::fromCall(call);
    // Without a customer code nothing is deleted and an empty result comes back.
    if (scope.customer.isEmpty())
        return {};
    // condition() refers to the alias sp, so the scope is evaluated in a subquery where tb_sepet
    // is aliased sp. The outer DELETE removes the keys that subquery returns.
    call.db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno IN (SELECT sp.inckeyno FROM tb_sepet sp WHERE ")
                       + scope.condition() + QLatin1Char(')'),
                   scope.params());
    return {};
}

db::ResultSet sepetDeleteId(db::ProcedureCall &call)
{
    // Deletes the row whose key equals @KEY, with no customer or scope condition; a key that
    // matches nothing deletes nothing.
    call.db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno = :KEY"),
                   {{QStringLiteral("KEY"), call.toInt(QStringLiteral("@KEY"))}});
    return {};
}

} // namespace

void addSepetProcedures(db::ProcedureRegistry &registry)
{
    // The four total names follow the scope inputs; sepet sets them with setOutput after building
    // the rows.
    registry.add(QStringLiteral("ap_Sepet"),
                 kScopeParameters + QStringList{QStringLiteral("@BRUTTUTAR"), QStringLiteral("@SATIRISK"),
                                                QStringLiteral("@TOPLAMISK"), QStringLiteral("@KDV")},
                 &sepet);
    registry.add(QStringLiteral("ap_SepetDelete"), kScopeParameters, &sepetDelete);
    registry.add(QStringLiteral("ap_SepetDeleteID"), {QStringLiteral("@KEY")}, &sepetDeleteId);
}

} // namespace companydb::procedures
