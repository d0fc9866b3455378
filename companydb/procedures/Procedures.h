#pragma once

#include "db/ProcedureRegistry.h"

// Each file of this folder adds one family of ap_ procedures; addAll() lists the families.
namespace companydb::procedures {

void addLoginProcedures(db::ProcedureRegistry &registry);      // ap_LoginKontrolNew
void addPermissionProcedures(db::ProcedureRegistry &registry); // ap_CariYetkiGetir
void addListeProcedures(db::ProcedureRegistry &registry);      // ap_Liste, ap_ListeNew
void addFiltreListeleriProcedures(db::ProcedureRegistry &registry); // ap_AracMarka, ap_AracModel, ap_Marka, ap_AnaKategori, ap_AltKategori, ap_AltKategori2
void addStokBilgiProcedures(db::ProcedureRegistry &registry);  // ap_StokBilgiGetir, ap_BekleyenSiparisMiktar, ap_TedarikciStokAciklama, ap_GetStokBilgi
void addSepetProcedures(db::ProcedureRegistry &registry);    // ap_Sepet, ap_SepetDelete, ap_SepetDeleteID
void addSiparisProcedures(db::ProcedureRegistry &registry);  // ap_SiparisKaydetDepo, ap_SiparisEksikListesi, ap_SiparisEksikSilGuncelle, ap_CariSepetSevkTipiGetir, ap_OdemeyeYonlendir, ap_OdemeIstekKaydet

void addSiparisTakipProcedures(db::ProcedureRegistry &registry); // ap_Siparis, ap_SiparisDetay, ap_BekleyenSiparis
void addSiparisBakiyeProcedures(db::ProcedureRegistry &registry); // ap_MSiparisBak, ap_StokMusteriSiparis, ap_MuadilStok
void addSepetAktarProcedures(db::ProcedureRegistry &registry);   // ap_SiparisToSepet, ap_SepetCariDegisim
void addSiparisDetayProcedures(db::ProcedureRegistry &registry); // ap_SiparisGetir, ap_SiparisDetayKalem, ap_GetPlasiyer
void addSiparisBakiyeIslemProcedures(db::ProcedureRegistry &registry); // ap_SiparisBakiyeIslemleri, ap_SevkeHazirStok, ap_SevkEdilemeyenStok
void addCariHareketProcedures(db::ProcedureRegistry &registry); // ap_CariHareket, ap_CariHareketDokumu, ap_OncekiSeneCariHareket, ap_OncekiSeneCariToplam
void addFaturaDetayProcedures(db::ProcedureRegistry &registry); // ap_FaturaDetay, ap_eBelgeBilgi
void addYaslandirmaProcedures(db::ProcedureRegistry &registry); // ap_GetYaslandirma, ap_GetYaslandirmaRNK, ap_BolgeYaslandirmaListesi
void addFinansSayfaProcedures(db::ProcedureRegistry &registry); // ap_CekSenet, ap_CekSenet_BuGun, ap_BABS, ap_BankaBilgileri, ap_Puan, ap_VadeKontrolSistemi
void addPosMakbuzProcedures(db::ProcedureRegistry &registry); // ap_BankaMakbuz, ap_PosMessage

void addPlasiyerAnalizProcedures(db::ProcedureRegistry &registry); // ap_PlasiyerPrim, ap_PlsMarkaAnaliz, ap_PlsOdemeAnalizi
void addPlasiyerSiparisAnalizProcedures(db::ProcedureRegistry &registry); // ap_SiparisAnaliz, ap_SiparisAnalizDetay
void addPlasiyerListeProcedures(db::ProcedureRegistry &registry); // ap_ZiyaretListesi, ap_PlsSiparisBakiye
void addPlasiyerIzlemeProcedures(db::ProcedureRegistry &registry); // ap_PlasiyerBildirim, ap_AramaSorgulama, ap_OnlineMusteri
void addPlasiyerBelgeProcedures(db::ProcedureRegistry &registry); // ap_SanalPOSOdeme, ap_PlsIrsaliye

void addAll(db::ProcedureRegistry &registry);

} // namespace companydb::procedures
