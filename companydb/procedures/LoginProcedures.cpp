/*
 * Registers ap_LoginKontrolNew, which checks a login code and password against either the customer
 * table with its terminals or the sales-rep table, as @ISPLASIYER chooses. Each path finds its
 * row, then runs its checks in a fixed order: blocked, then missing password, then wrong password,
 * then incomplete definitions, and the first that fails sets the answer code. Unless @ISKONTROL is
 * set, each attempt on a found row is logged to tb_giriskayit, and an accepted one writes the
 * machine fingerprint and time onto the terminal or rep row. An accepted login gets one row of
 * account data, a refused one only its code, and an unknown code or terminal gets the column names
 * with no row.
 */
#include "Procedures.h"

#include "db/EmbeddedFunctions.h"

namespace companydb::procedures {

namespace {

// Answer codes of the login procedure; "no row" is the client's 8 (terminal settings not found).
enum Sonuc : int {
    // Kabul is the only accepted code; every other value is answered through refusal().
    Kabul = 0,
    TanimHatasi = 2,   // the user's definitions are faulty
    GirisYasak = 6,    // this code may not log in on this installation
    SifreYanlis = 7,
};

// What the client reports about the machine. It identifies the installation for support and is
// recorded on an accepted login; it never decides the answer.
struct Fingerprint {
    QString hddId, cpuId, productId, wanIp, lanIp;

    static Fingerprint of(const db::ProcedureCall &call)
    {
        return {call.str(QStringLiteral("@HDDID")), call.str(QStringLiteral("@CPUID")),
                call.str(QStringLiteral("@PRODUCTID")), call.str(QStringLiteral("@WANIP")),
                call.str(QStringLiteral("@LANIP"))};
    }
};

// Gives the yyyy-MM-dd HH:mm:ss text form, so string order of stored times is time order, as the
// online-customer list relies on when it compares tarih.
QString now()
{
    return db::embeddedNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Case is ignored, so "AB12" matches "ab12"; callers trim the stored value but not the sent one.
bool sameDigest(const QString &stored, const QString &sent)
{
    return stored.compare(sent, Qt::CaseInsensitive) == 0;
}

// The keys HDD, CPU, PRODUCT, WAN, LAN and NOW match the placeholders of the log insert and of
// both updates; each call reads the clock anew.
db::Params fingerprintParams(const Fingerprint &f)
{
    return {{QStringLiteral("HDD"), f.hddId},      {QStringLiteral("CPU"), f.cpuId},
            {QStringLiteral("PRODUCT"), f.productId}, {QStringLiteral("WAN"), f.wanIp},
            {QStringLiteral("LAN"), f.lanIp},      {QStringLiteral("NOW"), now()}};
}

// Called only after the code (and for a dealer the terminal) was found, so unknown codes leave no
// log row; plasiyer is stored as 1 or 0 and sonuc as the answer code.
void logAttempt(const db::Database &db, const QString &code, qlonglong terminal, bool rep,
                int sonuc, const Fingerprint &f)
{
    db::Params params = fingerprintParams(f);
    params.push_back({QStringLiteral("KOD"), code});
    params.push_back({QStringLiteral("TERMINAL"), terminal});
    params.push_back({QStringLiteral("PLASIYER"), rep ? 1 : 0});
    params.push_back({QStringLiteral("SONUC"), sonuc});
    db.exec(QStringLiteral(
        "INSERT INTO tb_giriskayit (giris_kodu, terminal_no, plasiyer, sonuc, hdd_id, cpu_id,"
        " product_id, wan_ip, lan_ip, tarih)"
        " VALUES (:KOD, :TERMINAL, :PLASIYER, :SONUC, :HDD, :CPU, :PRODUCT, :WAN, :LAN, :NOW)"),
        params);
}

// Column order is the answer's: dealerLogin writes by index 0..7 in this order, so adding a column
// here shifts the indexes there.
const QStringList kDealerColumns = {
    QStringLiteral("SONUC"),  QStringLiteral("CARIDURUM"), QStringLiteral("PLSKODU"),
    QStringLiteral("IS_KARGOLIMIT"), QStringLiteral("BYEDEK"), QStringLiteral("FYEDEK"),
    QStringLiteral("SYEDEK"), QStringLiteral("IADEYETKI")};

// Same rule for repLogin, which writes indexes 0..14 in this order.
const QStringList kRepColumns = {
    QStringLiteral("SONUC"), QStringLiteral("NETSISADI"), QStringLiteral("NETSISFIFRE"),
    QStringLiteral("KULLANICITIPI"), QStringLiteral("PLSKISIT"), QStringLiteral("PLSKODU"),
    QStringLiteral("ISK_ISACTIVE"), QStringLiteral("ISKKISIT_ISACTIVE"), QStringLiteral("BYEDEK"),
    QStringLiteral("FYEDEK"), QStringLiteral("SYEDEK"), QStringLiteral("SIPARIS_MESSAGE"),
    QStringLiteral("POS_MESSAGE"), QStringLiteral("ISOZELFIYAT"), QStringLiteral("IADEYETKI")};

// Column names with no row, which the client reads as its code 8.
db::ResultSet noRow(const QStringList &columns)
{
    db::ResultSet rs;
    rs.setColumns(columns);
    return rs;
}

// A refused login learns its code and nothing else: no account state, settings or rep data
// reach a caller that has not proved who he is.
db::ResultSet refusal(int sonuc)
{
    db::ResultSet rs;
    rs.setColumns({QStringLiteral("SONUC")});
    rs.beginRow();
    rs.setInt(0, sonuc);
    return rs;
}

// A dealer logs in with his customer code on one of his firm's terminals. The firm is the
// customer code, or the master code when several accounts share one (AYNICARI).
db::ResultSet dealerLogin(const db::ProcedureCall &call, const QString &code, qlonglong terminal,
                          const Fingerprint &fingerprint, bool check)
{
    const db::Database &db = call.db();
    // All twelve password columns are fetched because which one is used depends on the terminal
    // number.
    const db::ResultSet customer = db.query(QStringLiteral(
        "SELECT cari_kod, cari_durumu, IFNULL(PLASIYER_KODU, '') AS PLASIYER_KODU, IS_KARGOLIMIT,"
        " byedek, fyedek, syedek, iadeyetki, pasif, AYNICARI,"
        " sifre1, sifre2, sifre3, sifre4, sifre5, sifre6, sifre7, sifre8, sifre9, sifre10,"
        " sifre11, sifre12"
        " FROM tb_carisabit WHERE cari_kod = :KOD"),
        {{QStringLiteral("KOD"), code}});
    if (customer.isEmpty())
        return noRow(kDealerColumns);

    const QString customerCode = customer.str(0, QStringLiteral("cari_kod"));
    const QString master = customer.str(0, QStringLiteral("AYNICARI"));
    // Example: customer B with AYNICARI "A" is looked up on firm A's terminals; with AYNICARI
    // empty, on its own code.
    const QString firm = master.isEmpty() ? customerCode : master;
    const db::ResultSet term = db.query(QStringLiteral(
        "SELECT terminal_id, cari_kod, pasif FROM tb_terminal"
        " WHERE firma_kodu = :FIRMA AND terminal_no = :TERMINAL"),
        {{QStringLiteral("FIRMA"), firm}, {QStringLiteral("TERMINAL"), terminal}});
    // A terminal the firm does not have is answered like an unknown code, and not logged.
    if (term.isEmpty())
        return noRow(kDealerColumns);

    const QString salesRep = customer.str(0, QStringLiteral("PLASIYER_KODU"));
    const QString boundCode = term.str(0, QStringLiteral("cari_kod"));
    // The terminal number picks the password column: terminal 3 reads sifre3.
    const QString stored = customer.str(0, QStringLiteral("sifre%1").arg(terminal)).trimmed();

    int sonuc = Kabul;
    // Blocking is tested before the password, so a passive account or terminal reports 6 even with
    // a wrong password. A terminal bound to another customer code is forbidden; one with an empty
    // cari_kod is open to every account of the firm.
    if (customer.toBool(0, QStringLiteral("pasif")) || term.toBool(0, QStringLiteral("pasif"))
        || (!boundCode.isEmpty() && boundCode.compare(customerCode, Qt::CaseInsensitive) != 0)) {
        sonuc = GirisYasak;
    } else if (stored.isEmpty()) {
        sonuc = TanimHatasi;
    } else if (!sameDigest(stored, call.str(QStringLiteral("@PASS")))) {
        sonuc = SifreYanlis;
    } else if (salesRep.isEmpty()
               || db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_plasiyer WHERE plasiyer_kodu = :P"),
                            {{QStringLiteral("P"), salesRep}}).toInt() == 0
               || db.scalar(QStringLiteral("SELECT COUNT(*) FROM VW_CARI WHERE cari_kod = :KOD"),
                            {{QStringLiteral("KOD"), customerCode}}).toInt() == 0) {
        sonuc = TanimHatasi;
    }

    // With @ISKONTROL set the answer is worked out but nothing is written: no log row and no
    // fingerprint update.
    if (!check) {
        logAttempt(db, code, terminal, false, sonuc, fingerprint);
        if (sonuc == Kabul) {
            // The terminal row is updated by the terminal_id found above, and only for an accepted
            // login.
            db::Params params = fingerprintParams(fingerprint);
            params.push_back({QStringLiteral("ID"), term.value(0, QStringLiteral("terminal_id"))});
            db.exec(QStringLiteral(
                "UPDATE tb_terminal SET hdd_id = :HDD, cpu_id = :CPU, product_id = :PRODUCT,"
                " wan_ip = :WAN, lan_ip = :LAN, son_giris = :NOW WHERE terminal_id = :ID"),
                params);
        }
    }

    // Refusals return before any account column is read into the answer.
    if (sonuc != Kabul)
        return refusal(sonuc);
    db::ResultSet answer;
    answer.setColumns(kDealerColumns);
    answer.beginRow();
    answer.setInt(0, sonuc);
    answer.setText(1, customer.str(0, QStringLiteral("cari_durumu")));
    answer.setText(2, salesRep);
    // Boolean columns go to the client as integers 1 or 0.
    answer.setInt(3, customer.toBool(0, QStringLiteral("IS_KARGOLIMIT")) ? 1 : 0);
    answer.setInt(4, customer.toBool(0, QStringLiteral("byedek")) ? 1 : 0);
    answer.setFloat(5, customer.toDouble(0, QStringLiteral("fyedek")));
    answer.setText(6, customer.str(0, QStringLiteral("syedek")));
    answer.setText(7, customer.str(0, QStringLiteral("iadeyetki")));
    return answer;
}

// Sales reps (type 1) and sales-support staff (type 2) log in with their own login code on any
// installation.
db::ResultSet repLogin(const db::ProcedureCall &call, const QString &code,
                       const Fingerprint &fingerprint, bool check)
{
    const db::Database &db = call.db();
    const db::ResultSet rep = db.query(QStringLiteral(
        "SELECT plasiyer_kodu, sifre, kullanici_tipi, plasiyer_kisit, netsis_kullanici,"
        " netsis_sifre, isk_isactive, iskkisit_isactive, byedek, fyedek, syedek,"
        " siparis_message, pos_message, isozelfiyat, iadeyetki, pasif"
        " FROM tb_plasiyer WHERE plasiyer_giris_kodu = :KOD"),
        {{QStringLiteral("KOD"), code}});
    if (rep.isEmpty())
        return noRow(kRepColumns);

    const QString stored = rep.str(0, QStringLiteral("sifre")).trimmed();
    // Kept as read and sent back in the answer's KULLANICITIPI column.
    const qlonglong type = rep.toInt(0, QStringLiteral("kullanici_tipi"));
    int sonuc = Kabul;
    if (rep.toBool(0, QStringLiteral("pasif")))
        sonuc = GirisYasak;
    else if (stored.isEmpty())
        sonuc = TanimHatasi;
    else if (!sameDigest(stored, call.str(QStringLiteral("@PASS"))))
        sonuc = SifreYanlis;
    else if (rep.str(0, QStringLiteral("plasiyer_kodu")).isEmpty() || (type != 1 && type != 2))
        sonuc = TanimHatasi;

    if (!check) {
        // Rep logins do not check terminals, but the attempt still records @TERMINALNO from the
        // call, with plasiyer set to 1.
        logAttempt(db, code, call.toInt(QStringLiteral("@TERMINALNO")), true, sonuc, fingerprint);
        if (sonuc == Kabul) {
            db::Params params = fingerprintParams(fingerprint);
            params.push_back({QStringLiteral("KOD"), code});
            // Keyed by the login code, the same key the lookup used, not by plasiyer_kodu.
            db.exec(QStringLiteral(
                "UPDATE tb_plasiyer SET hdd_id = :HDD, cpu_id = :CPU, product_id = :PRODUCT,"
                " wan_ip = :WAN, lan_ip = :LAN, son_giris = :NOW WHERE plasiyer_giris_kodu = :KOD"),
                params);
        }
    }

    if (sonuc != Kabul)
        return refusal(sonuc);
    db::ResultSet answer;
    answer.setColumns(kRepColumns);
    answer.beginRow();
    answer.setInt(0, sonuc);
    answer.setText(1, rep.str(0, QStringLiteral("netsis_kullanici")));
    answer.setText(2, rep.str(0, QStringLiteral("netsis_sifre")));
    answer.setInt(3, type);
    answer.setText(4, rep.str(0, QStringLiteral("plasiyer_kisit")));
    answer.setText(5, rep.str(0, QStringLiteral("plasiyer_kodu")));
    answer.setInt(6, rep.toBool(0, QStringLiteral("isk_isactive")) ? 1 : 0);
    answer.setInt(7, rep.toBool(0, QStringLiteral("iskkisit_isactive")) ? 1 : 0);
    answer.setInt(8, rep.toBool(0, QStringLiteral("byedek")) ? 1 : 0);
    answer.setFloat(9, rep.toDouble(0, QStringLiteral("fyedek")));
    answer.setText(10, rep.str(0, QStringLiteral("syedek")));
    answer.setInt(11, rep.toBool(0, QStringLiteral("siparis_message")) ? 1 : 0);
    answer.setInt(12, rep.toBool(0, QStringLiteral("pos_message")) ? 1 : 0);
    answer.setInt(13, rep.toBool(0, QStringLiteral("isozelfiyat")) ? 1 : 0);
    answer.setText(14, rep.str(0, QStringLiteral("iadeyetki")));
    return answer;
}

// @ISPLASIYER chooses the path; only the dealer path uses the terminal number to find its terminal
// row and password column.
db::ResultSet loginKontrol(db::ProcedureCall &call)
{
    const QString code = call.str(QStringLiteral("@GIRISKODU"));
    const Fingerprint fingerprint = Fingerprint::of(call);
    const bool check = call.toBool(QStringLiteral("@ISKONTROL"));
    if (call.toBool(QStringLiteral("@ISPLASIYER")))
        return repLogin(call, code, fingerprint, check);
    return dealerLogin(call, code, call.toInt(QStringLiteral("@TERMINALNO")), fingerprint, check);
}

} // namespace

void addLoginProcedures(db::ProcedureRegistry &registry)
{
    // The argument names listed here are the ones loginKontrol and its helpers read by name from
    // the call.
    registry.add(QStringLiteral("ap_LoginKontrolNew"),
                 {QStringLiteral("@GIRISKODU"), QStringLiteral("@PASS"), QStringLiteral("@TERMINALNO"),
                  QStringLiteral("@ISPLASIYER"), QStringLiteral("@ISKONTROL"), QStringLiteral("@HDDID"),
                  QStringLiteral("@CPUID"), QStringLiteral("@PRODUCTID"), QStringLiteral("@WANIP"),
                  QStringLiteral("@LANIP")},
                 &loginKontrol);
}

} // namespace companydb::procedures
