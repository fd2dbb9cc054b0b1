#pragma once

class QPrintDialog;
class QPrinter;

namespace widmark {

struct PrintSystemPrinters;

// Qt's print dialog offers colour or greys (its options tab's カラーモード:
// カラー or グレースケール) for a PDF file only; for a printer of the print
// system the choice hides behind プロパティ, 詳細設定, in the printer's own
// words. This shows the same choice in the options tab for every printer
// that prints both, set to the printer's default each time it is chosen, as
// `printers` (kept by the caller while the dialog lives) describe them: the
// dialog asks the print system nothing for it.
void OfferColourChoice(QPrintDialog& dialog, const PrintSystemPrinters& printers);

// Once `dialog` has been accepted, its choice for a printer of the print
// system made the job's: the pages drawn in greys and the job asked for in
// monochrome (print-color-mode), or in colour. Greys chosen under プロパティ
// count as greys too. A PDF file keeps what Qt's dialog made of it.
void ApplyColourChoice(const QPrintDialog& dialog, QPrinter& printer);

}  // namespace widmark
