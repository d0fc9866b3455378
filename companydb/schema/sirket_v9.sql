-- The account statement links a movement to its electronic document (its UUID and document type
-- on the provider's page) and to the carrier's tracking page of the goods it invoiced. A table of
-- its own beside tblcahar, keyed by the movement, so that running this script again is harmless.
CREATE TABLE IF NOT EXISTS tblcahar_belge (
    inckeyno     INTEGER PRIMARY KEY,
    ebelge_uuid  TEXT NOT NULL DEFAULT '',
    ebelge_tip   TEXT NOT NULL DEFAULT '',
    kargo_url    TEXT NOT NULL DEFAULT ''
);
-- A removed movement takes its links along; its key may be given to a new movement.
CREATE TRIGGER IF NOT EXISTS tr_cahar_belge_sil AFTER DELETE ON tblcahar
BEGIN
    DELETE FROM tblcahar_belge WHERE inckeyno = OLD.inckeyno;
END;
