#pragma once

class QPrintDialog;
class QPrinter;

namespace widmark {

// The window and its worksheet go on paper whole. A print of some of the
// pages, or of the odd or even ones, would drop the window or the plot or
// tear a section apart, and the even pages of a one-page print are none:
// a job of no pages, which nothing would tell.

// Takes from Qt's print dialog what picks pages: its print range (all, a
// range, a list of pages, current page, selection) and its page set (all,
// odd or even pages), which Qt shows for printers of the print system even
// when the application asks for no range. Copies, sides, paper, orientation
// and colour stay.
void OfferOnlyWholePrints(QPrintDialog& dialog);

// Makes `printer` print every page, whatever a dialog chose: all pages, no
// page ranges, and no page set or page ranges asked of the print system.
void PrintEveryPage(QPrinter& printer);

}  // namespace widmark
