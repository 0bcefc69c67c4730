// Page layout of a print: letter-size pages, a text font that covers Latin,
// Greek and Cyrillic (DejaVu Sans from the system's fonts, embedded; the PDF
// standard font only when it is missing), headings, paragraphs, rows of
// line number, label and a right-aligned amount, and tables.  The running
// header (program, person, page n of N) and the footer (tax year) are put on
// every page when the document is finished, once the page count is known.
//
// A heading goes onto a page only together with the first lines under it,
// and a table's column titles only with its first row.  When a form runs
// onto a further page, its heading is repeated there with "(continued)", so
// that no page starts with lines of a form whose name is on another page.
package a.b;

import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import org.apache.fontbox.ttf.TTFParser;
import org.apache.fontbox.ttf.TrueTypeFont;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType0Font;
import org.apache.pdfbox.pdmodel.font.PDType1Font;

final class Pages {
    static final String FONT_FOLDER = "/usr/share/fonts/truetype/dejavu";
    static final float MARGIN = 50f;
    static final float WIDTH = PDRectangle.LETTER.getWidth();
    static final float HEIGHT = PDRectangle.LETTER.getHeight();
    static final float RIGHT = WIDTH - MARGIN;
    // Columns of a row: line number, label, value.
    static final float NUMBER_X = MARGIN;
    static final float LABEL_X = MARGIN + 48f;
    static final float AMOUNT_W = 110f;
    static final float TEXT_X = 330f;
    // The value column of the identification block.
    static final float PAIR_X = 250f;

    // The parsed font files, shared by every print of the process: parsing
    // them is the costly part, embedding the used glyphs is cheap.
    private static TrueTypeFont regularTtf;
    private static TrueTypeFont boldTtf;
    private static boolean fontsTried;

    private final PDDocument doc;
    final PDFont font;
    final PDFont bold;
    final float size;
    private final Map<PDFont, Map<Integer, Boolean>> encodable = new HashMap<>();
    private final List<PDPage> pages = new ArrayList<>();
    private PDPageContentStream cs;
    private float y;

    // What the lines being put down belong to: the heading repeated atop a
    // further page, or null.
    private String section;
    // A heading not yet on the page, and the pieces gathered to go down with
    // it (or with a piece that keeps with the next one).
    private String pendingHeading;
    private final List<Piece> pending = new ArrayList<>();
    // How many pieces a heading takes along to its page (fewer when the form
    // has fewer).
    static final int KEEP_WITH_HEADING = 2;

    private interface Draw {
        void run() throws IOException;
    }

    // Content that goes onto one page as a whole: its height and its drawing
    // at the current position.
    private static final class Piece {
        final float height;
        final boolean keepWithNext;
        final Draw draw;

        Piece(float height, boolean keepWithNext, Draw draw) {
            this.height = height;
            this.keepWithNext = keepWithNext;
            this.draw = draw;
        }
    }

    Pages(PDDocument doc, float size) {
        this.doc = doc;
        this.size = size;
        PDFont r = null;
        PDFont b = null;
        synchronized (Pages.class) {
            if (!fontsTried) {
                fontsTried = true;
                regularTtf = parse("DejaVuSans.ttf");
                boldTtf = parse("DejaVuSans-Bold.ttf");
            }
            try {
                if (regularTtf != null)
                    r = PDType0Font.load(doc, regularTtf, true);
                if (boldTtf != null)
                    b = PDType0Font.load(doc, boldTtf, true);
            } catch (IOException | RuntimeException e) {
                r = null;
                b = null;
            }
        }
        font = r != null ? r : PDType1Font.HELVETICA;
        bold = b != null ? b : (r != null ? r : PDType1Font.HELVETICA_BOLD);
    }

    private static TrueTypeFont parse(String name) {
        File f = new File(FONT_FOLDER, name);
        if (!f.isFile())
            return null;
        try {
            return new TTFParser().parse(f);
        } catch (IOException | RuntimeException e) {
            return null;
        }
    }

    float leading() { return size * 1.45f; }

    int pageCount() { return pages.size(); }

    // A new page that starts something new (the letter, the invoice, the
    // return): whatever was being printed ends on the page before.
    void newPage() throws IOException {
        flush();
        section = null;
        startPage();
    }

    private void startPage() throws IOException {
        close();
        PDPage page = new PDPage(PDRectangle.LETTER);
        doc.addPage(page);
        pages.add(page);
        cs = new PDPageContentStream(doc, page);
        // Room for the running header above.
        y = HEIGHT - MARGIN - 16f;
    }

    private void close() throws IOException {
        if (cs != null)
            cs.close();
        cs = null;
    }

    // Starts a new page unless the given height still fits.
    void need(float height) throws IOException {
        flush();
        room(height);
    }

    // A page break within a section repeats its heading on the new page.
    private void room(float height) throws IOException {
        if (cs != null && y - height >= MARGIN + 14f)
            return;
        startPage();
        if (section != null)
            drawHeading(section + " (continued)");
    }

    // From here on the lines belong to what the heading names, although the
    // heading itself is not printed again (the closing lines of a return
    // under its title).
    void continueAs(String heading) throws IOException {
        flush();
        section = heading;
    }

    void gap(float lines) throws IOException {
        flush();
        y -= leading() * lines;
    }

    // A title: large and bold, at the start of something new.
    void title(String text) throws IOException {
        flush();
        section = null;
        float s = size + 4f;
        List<String> lines = wrap(bold, s, text, RIGHT - MARGIN);
        room(s * 1.45f * (lines.size() + 3));
        drawLines(bold, s, MARGIN, lines);
    }

    // A section heading over a rule: the name of the form whose lines follow.
    // It goes down with the first lines under it.
    void heading(String text) throws IOException {
        flush();
        section = null;
        pendingHeading = text;
    }

    private float headingSize() { return size + 1.5f; }

    private float headingHeight(String text) throws IOException {
        return wrap(bold, headingSize(), text, RIGHT - MARGIN).size() * headingSize() * 1.45f + 3f;
    }

    private void drawHeading(String text) throws IOException {
        float s = headingSize();
        drawLines(bold, s, MARGIN, wrap(bold, s, text, RIGHT - MARGIN));
        float at = y + leading() - 3f;
        cs.setLineWidth(0.5f);
        cs.moveTo(MARGIN, at);
        cs.lineTo(RIGHT, at);
        cs.stroke();
        y -= 3f;
    }

    // A small bold caption (a group of lines, column headings), kept with
    // what follows it.
    void caption(String text) throws IOException {
        block(bold, size, text, true);
    }

    void paragraph(String text) throws IOException {
        for (String part : text.split("\r?\n", -1))
            block(font, size, part, false);
    }

    void boldParagraph(String text) throws IOException {
        block(bold, size + 1f, text, false);
    }

    // Wrapped text across the page, its lines on one page.
    private void block(PDFont f, float s, String text, boolean keepWithNext) throws IOException {
        List<String> lines = wrap(f, s, text, RIGHT - MARGIN);
        add(s * 1.45f * lines.size(), keepWithNext, () -> drawLines(f, s, MARGIN, lines));
    }

    private void drawLines(PDFont f, float s, float x, List<String> lines) throws IOException {
        for (String l : lines) {
            put(f, s, x, y, l);
            y -= s * 1.45f;
        }
    }

    // Puts a piece down, or gathers it while a heading (or a piece that
    // keeps with the next) waits for the lines that go with it.
    private void add(float height, boolean keepWithNext, Draw draw) throws IOException {
        Piece piece = new Piece(height, keepWithNext, draw);
        if (pendingHeading == null && pending.isEmpty() && !keepWithNext) {
            room(height);
            draw.run();
            return;
        }
        pending.add(piece);
        if (!keepWithNext && (pendingHeading == null || pending.size() >= KEEP_WITH_HEADING))
            flush();
    }

    // Puts down the waiting heading and the pieces gathered with it, on a new
    // page when they do not fit together on this one.
    private void flush() throws IOException {
        if (pendingHeading == null && pending.isEmpty())
            return;
        String h = pendingHeading;
        List<Piece> group = new ArrayList<>(pending);
        pendingHeading = null;
        pending.clear();
        float total = h == null ? 0f : headingHeight(h);
        for (Piece p : group)
            total += p.height;
        room(total);
        if (h != null) {
            drawHeading(h);
            section = h;
        }
        // A group taller than a page still breaks, under its heading again.
        for (Piece p : group) {
            room(p.height);
            p.draw.run();
        }
    }

    // One row: number, label and value.  An amount is right-aligned in the
    // amount column; a text value starts at the text column.  Long labels
    // and texts wrap; the row is as high as its longest part.
    void row(String number, String label, String value, boolean amount) throws IOException {
        float labelRight = amount ? RIGHT - AMOUNT_W - 8f : TEXT_X - 8f;
        List<String> labels = wrap(font, size, label, labelRight - LABEL_X);
        List<String> values = amount ? List.of(clean(font, value)) : wrap(font, size, value, RIGHT - TEXT_X);
        int n = Math.max(labels.size(), values.size());
        add(leading() * n, false, () -> {
            if (!number.isEmpty())
                put(font, size, NUMBER_X, y, clean(font, number));
            for (int i = 0; i < labels.size(); ++i)
                put(font, size, LABEL_X, y - i * leading(), labels.get(i));
            for (int i = 0; i < values.size(); ++i) {
                String v = values.get(i);
                if (amount)
                    put(font, size, RIGHT - width(font, size, v), y, v);
                else
                    put(font, size, TEXT_X, y - i * leading(), v);
            }
            y -= leading() * n;
        });
    }

    // A label and its value side by side (the identification block); a
    // value of several lines keeps its lines.
    void pair(String label, String value) throws IOException {
        List<String> values = new ArrayList<>();
        for (String part : value.split("\n"))
            values.addAll(wrap(font, size, part, RIGHT - PAIR_X));
        int n = Math.max(1, values.size());
        add(leading() * n, false, () -> {
            put(bold, size, MARGIN, y, clean(bold, label));
            for (int i = 0; i < values.size(); ++i)
                put(font, size, PAIR_X, y - i * leading(), values.get(i));
            y -= leading() * n;
        });
    }

    // A table under a label: column headings, then rows; numeric columns
    // right-aligned.  Columns share the width from the label column on.  The
    // headings go down with the first row.
    void table(List<String> titles, List<Boolean> numeric, List<List<String>> rows) throws IOException {
        int cols = titles.size();
        if (cols == 0)
            return;
        float x0 = LABEL_X;
        float w = (RIGHT - x0) / cols;
        tableRow(bold, titles, numeric, x0, w, !rows.isEmpty());
        for (List<String> r : rows)
            tableRow(font, r, numeric, x0, w, false);
    }

    private void tableRow(PDFont f, List<String> cells, List<Boolean> numeric, float x0, float w, boolean keepWithNext)
        throws IOException {
        List<List<String>> wrapped = new ArrayList<>();
        int n = 1;
        for (String c : cells) {
            List<String> lines = wrap(f, size, c, w - 6f);
            wrapped.add(lines);
            n = Math.max(n, lines.size());
        }
        int height = n;
        add(leading() * height, keepWithNext, () -> {
            for (int c = 0; c < wrapped.size(); ++c) {
                boolean right = numeric.get(c);
                for (int i = 0; i < wrapped.get(c).size(); ++i) {
                    String t = wrapped.get(c).get(i);
                    float x = right ? x0 + (c + 1) * w - 4f - width(f, size, t) : x0 + c * w;
                    put(f, size, x, y - i * leading(), t);
                }
            }
            y -= leading() * height;
        });
    }

    // The header and footer of every page; then the document is complete.
    void finish(String headerText, boolean header, String footerText) throws IOException {
        flush();
        close();
        int total = pages.size();
        for (int i = 0; i < total; ++i) {
            try (PDPageContentStream s =
                     new PDPageContentStream(doc, pages.get(i), PDPageContentStream.AppendMode.APPEND, true, true)) {
                cs = s;
                if (header)
                    put(font, 8f, MARGIN, HEIGHT - MARGIN + 6f,
                        clean(font, headerText + " - page " + (i + 1) + " of " + total));
                String foot = clean(font, footerText);
                put(font, 8f, RIGHT - width(font, 8f, foot), MARGIN - 20f, foot);
            }
        }
        cs = null;
    }

    private void put(PDFont f, float s, float x, float at, String t) throws IOException {
        if (t.isEmpty())
            return;
        cs.beginText();
        cs.setFont(f, s);
        cs.newLineAtOffset(x, at);
        cs.showText(t);
        cs.endText();
    }

    float width(PDFont f, float s, String t) throws IOException {
        return f.getStringWidth(t) / 1000f * s;
    }

    // The text in lines that fit the width, broken at blanks where possible.
    List<String> wrap(PDFont f, float s, String text, float width) throws IOException {
        List<String> out = new ArrayList<>();
        String t = clean(f, text == null ? "" : text);
        if (t.isEmpty()) {
            out.add("");
            return out;
        }
        while (!t.isEmpty()) {
            int cut = fit(f, s, t, width);
            out.add(t.substring(0, cut).trim());
            t = t.substring(cut).trim();
        }
        return out;
    }

    // How many characters of t fit the width (at least one).
    private int fit(PDFont f, float s, String t, float width) throws IOException {
        if (width(f, s, t) <= width)
            return t.length();
        int n = t.length();
        while (n > 1 && width(f, s, t.substring(0, n)) > width)
            --n;
        int space = t.lastIndexOf(' ', n);
        return space > 0 ? space + 1 : n;
    }

    // True when the font shows every character of the text.
    boolean canShow(PDFont f, String text) {
        return clean(f, text).equals(text);
    }

    // Characters the font cannot show become '?'.
    String clean(PDFont f, String text) {
        Map<Integer, Boolean> known = encodable.computeIfAbsent(f, k -> new HashMap<>());
        StringBuilder b = new StringBuilder();
        text.codePoints().forEach(cp -> {
            if (cp == '\t' || cp == '\r' || cp == '\n')
                cp = ' ';
            Boolean ok = known.get(cp);
            if (ok == null) {
                try {
                    f.encode(new String(Character.toChars(cp)));
                    ok = !Character.isISOControl(cp);
                } catch (IOException | IllegalArgumentException e) {
                    ok = false;
                }
                known.put(cp, ok);
            }
            if (ok)
                b.appendCodePoint(cp);
            else
                b.append('?');
        });
        return b.toString();
    }
}
