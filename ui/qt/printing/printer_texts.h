#pragma once

class QPrintDialog;

namespace widmark {

// Qt's printer properties dialog (プロパティ) shows what the printer's
// description (its PPD) says of its options, paper sizes and choices, not
// through Qt's translations: the printer's own English, or where the
// description has none for the language of the process, its bare keywords
// ("cupsPrintQuality", "Gray"). Such texts of the options that the print
// system describes for every driverless printer (and of a few common
// descriptions) are shown in Japanese instead, from the program's
// translation (context "PrinterDescription"), each time the dialog shows;
// others stay as the printer says them. What a choice means is untouched:
// Qt keeps it apart from the text.
void ShowPrinterTextsInJapanese(QPrintDialog& dialog);

}  // namespace widmark
