#pragma once

#include "core/DeploymentValues.h"
#include "core/ProtectedValues.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

// The settings object: what the client knows before it reaches a database. Built-in deployment
// values come from Dagitim.ini in the program folder, local values from Ayarlar.ini there. The
// company-settings mirror at the end is filled after login by the company-settings loader.
class TProperties {
public:
    // Runs the host migration of Ayarlar.ini and writes the SQL Server client alias, then sets the
    // defaults. A missing Dagitim.ini leaves the deployment values empty.
    explicit TProperties(const QString &programDir = QCoreApplication::applicationDirPath());

    // Connection and identity. UserName, Password and DataBase are cipher A texts: pass them
    // through decipherA.
    QString UserName() const { return m_deploy.userName; }
    QString Password() const { return m_deploy.password; }
    QString DataBase() const { return m_deploy.dataBase; }
    QString ProgramKey() const { return m_deploy.programKey; }
    QString POSKEY() const { return m_deploy.programKey; }
    QString EmailPass() const { return m_deploy.emailPass; } // 6-bit text
    QString CompanyWeb() const { return m_deploy.companyWeb; }
    QString CompanyBr() const { return QStringLiteral("Lurda"); }
    bool AracMarka() const { return m_aracMarka; }
    bool GirisResmi() const { return m_girisResmi; }
    bool OzelYaslandirma() const { return m_ozelYaslandirma; }
    bool LocalConnection() const { return m_localConnection; }
    void setLocalConnection(bool local) { m_localConnection = local; }
    bool QIVHost() const { return m_qivHost; }
    QString FirmaUnvan() const { return QStringLiteral("LURDA İŞ MAKİNALARI SANAYİ VE TİC. LTD. ŞTİ."); }
    // The postal address, telephone and fax that the company prints on its receipts.
    QString FirmaAdres() const { return QStringLiteral("Organize Sanayi Bölgesi 4. Cadde No: 12 20330 Merkezefendi / DENİZLİ"); }
    QString FirmaTelefon() const { return QStringLiteral("0258 269 10 20"); }
    QString FirmaFaks() const { return QStringLiteral("0258 269 10 21"); }
    QString MesajBaslik() const { return QStringLiteral("LURDA"); }
    QString MusteriID() const { return QStringLiteral("34"); }
    int EuroID() const { return 2; }
    int DolarID() const { return 1; }
    int StokDurum() const { return 3; }
    QString StokDurumCaption() const { return QStringLiteral("Merkez"); }
    QString StokDurumCaption1() const { return QStringLiteral("Denizli"); }
    QString StokDurumCaption2() const { return QStringLiteral("İzmir Şube"); }
    QString StokDurumCaption3() const { return QString(); }
    QString KDatabase() const { return m_kDatabase; }
    void setKDatabase(const QString &name) { m_kDatabase = name; }

    // Read from Ayarlar.ini and deciphered on every call, so they follow LocalConnection and any
    // change of the file. A damaged entry throws core::CipherError; an empty one reads as empty.
    QString HostName() const;
    QString ServisHost() const;
    // The built-in enciphered default when Ayarlar.ini has no port; 0 when the text is no number.
    int Port() const;

    const CipherKey &cipherKey() const { return m_cipherKey; }
    // Empty text deciphers to empty text; anything else must be a valid value or it throws.
    QString decipherA(const QString &text) const;
    QString decipherB(const QString &text) const;

    // The installation's identity in Ayarlar.ini: [Kurulum] KullaniciKodu, TerminalNo (1 when
    // missing; any value but a number 1-12 is reported by its key and gives 0, which no
    // terminal has),
    // GirisTuru (1 dealer, 0 sales rep; default 1), and [Connect] Gomulu, the folder of an embedded
    // demo company database (relative to the program folder; empty: use SQL Server).
    QString KurulumKullaniciKodu() const;
    int KurulumTerminalNo() const;
    int KurulumGirisTuru() const;
    QString GomuluVeritabani() const;

    QString ProgramKlasoru() const { return m_programDir; }
    QString AyarlarDosyasi() const;
    QString DisIpServisi() const { return m_deploy.ipEchoUrl; }
    // Dagitim.ini [Ayarlar] PosHttp: the card-payment page may be plain http (default: https only).
    bool PosHttpIzinli() const { return m_deploy.posHttp.value_or(false); }
    // Dagitim.ini [Sunucu] Sifreleme: encryption of the SQL Server connection (empty: optional).
    QString SqlSifreleme() const { return m_deploy.sqlEncryption; }
    // Dagitim.ini [Netsis]: the database account with which the ERP opens the company.
    QString NetsisVeritabaniKullanici() const { return m_deploy.erpDatabaseUser; }
    QString NetsisVeritabaniSifre() const { return m_deploy.erpDatabasePassword; }
    // Dagitim.ini [Kargo]: "Kargom Nerede" of the invoice detail is offered only in the deployment
    // named by Dagitim (exactly this build's CompanyBr); the carrier's tracking address and the
    // distributor's customer number at the carrier.
    bool KargoNeredeGorunur() const { return !m_deploy.cargoDeployment.isEmpty() && m_deploy.cargoDeployment == CompanyBr(); }
    QString KargoTakipAdresi() const { return m_deploy.cargoTrackingUrl; }
    QString KargoMusteriNo() const { return m_deploy.cargoCustomerNo; }
    // Base address of the messaging service behind the representative's chat link: Dagitim.ini
    // [Firma] SohbetServisi, the public click-to-chat service when the key is missing.
    QString TemsilciSohbetServisi() const;
    bool DagitimBulundu() const { return m_deploy.found; }

    // Appearance, applied once by the main window.
    QString P_Skin() const { return QStringLiteral("Foggy"); }
    QColor P_FormColor() const { return QColor(0xD6, 0xD8, 0xE0); }
    QColor P_FormTextColor() const { return QColor(Qt::black); }
    QColor P_TopBarColorStart() const { return QColor(0xB6, 0xB6, 0xB6); }
    QColor P_TopBarColorStop() const { return QColor(0xE9, 0xE9, 0xE9); }
    QColor P_TopBarTextColor() const { return QColor(Qt::black); }
    QColor P_TopBarButtonColorStart() const { return QColor(0xFF, 0xED, 0xBF); }
    QColor P_TopBarButtonColorStop() const { return QColor(0xFF, 0xBA, 0x52); }
    QColor P_NameBarColorStart() const { return QColor(0x9C, 0xA2, 0xB4); }
    QColor P_NameBarColorStop() const { return QColor(0xC7, 0xCA, 0xD4); }
    QColor P_NameBarTextColor() const { return QColor(Qt::white); }
    QColor P_HeaderTextColor() const { return QColor(Qt::black); }
    QColor P_GridFirstColor() const { return QColor(0xEB, 0xEB, 0xEB); }
    QColor P_GridNextColor() const { return QColor(0xFF, 0xFF, 0x9B); }
    QColor P_GridCostCoulmn() const { return QColor(0x91, 0x98, 0xAC); }
    QColor P_GridKmpColor() const { return QColor(0xC6, 0xFF, 0xC6); }
    QColor P_GridActiveColor() const { return QColor(0x00, 0x1F, 0x96); }
    QColor P_GridActiveTextColor() const { return QColor(Qt::white); }
    QColor P_ComponentsFocusColor() const { return QColor(Qt::white); }

    // Company-settings mirror (tb_ayarlar), filled after login.
    QString IskKolon1, IskKolon2, IskKolon3, IskKolon4, IskKolon5, IskKolon6, IskKolon7;
    QString KmpIskontosu;
    QString CepIsk;
    bool SanalPos = false;
    QString SanalPosUrl;
    bool DovizVisible = false;
    bool MuadilGelsin = false;
    bool IsPlasiyerChange = false;
    bool SiparisLimitAktif = false;
    double SiparisLimitTutar = 0;
    QString SiparisLimitMesaj;
    bool KargoLimitAktif = false;
    double KargoLimitTutar = 0;
    QString KargoLimitMesaj;
    bool FaturaKilit = false;
    bool TumKilit = false;
    QString FaturaMesaj;
    QString TumMesaj;
    bool Vade_UyariSistemi = false;
    double Vade_AltLimit = 0;
    int Vade_GecmisGun = 0;
    QString Vade_Mesaj;
    bool MinSiparisGelsin = false;
    bool IsIrsaliye = false;
    bool IsSepetSorgu = false;
    bool IsPrintCheck = false;
    bool IsHesapPassword = false;
    QString Company;
    bool KalemNot = false;
    bool BakiyeTakibi = false;
    QString ProjeKodu;
    bool ProjeAktif = false;
    bool CokluCari = false;
    QString AktarimSirketi;
    QString AktarimTipi;
    QString DekSeriNo;
    bool AktarimAktif = false;
    bool MuadilVarYok = false;
    bool EkrarKarartma = false;
    bool MuadilUygulama = false;
    QString vtHostName;
    QString vtUserName;
    QString vtPassword; // already decoded from its 6-bit text
    bool IrsaliyeOzelBasim = false;
    bool Yaslandirma = false;
    bool IsCokluSube = false;
    bool PuanUygulamasi = false;
    bool PuanDeger = false;
    bool MuadilCokluEkleme = false;
    bool SiparisDegisim = false;
    bool SiparisIskontoDegistiremesin = false;
    bool PosExternal = false;
    bool IadeAktif = false;
    QString IadeUrl;
    bool KdvDahil = false;
    QString websiteadresi;
    QString katalogAdresi;
    QString SeriNo;
    QString Versiyon;
    bool SeriOtomatik = false;
    bool MuhasebeOnay = false;
    bool SiparisUyarisi = false;
    int YaziHizi = 0;
    bool WebOem = false;
    int BannerSure = 0;
    int BannerLeftTekrar = 0;
    int BannerRightTekrar = 0;
    int FootherTekrar = 0;
    bool FooterIsActive = false;
    int YYaziTekrar = 0;
    bool SiparisBakiyeGorunsun = false;
    bool CekSenetBugunUyari = false;
    bool SepetRehber_HizliCari = false;

private:
    void migrateHost() const;
    void writeSqlAlias() const;
    QString ayarlarValue(const QString &section, const QString &key, const QString &defaultValue = QString()) const;

    QString m_programDir;
    DeploymentValues m_deploy;
    CipherKey m_cipherKey;
    bool m_aracMarka = false;
    bool m_girisResmi = false;
    bool m_ozelYaslandirma = false;
    bool m_localConnection = false;
    bool m_qivHost = true;
    QString m_kDatabase;
};
