// The report engine that the program drives through JNI: it reads a saved
// return file and writes it as a PDF.  The program calls it in this order:
//   <init>, if(String) PDF template folder, a(String) XML template folder,
//   a(byte[]) output folder (UTF-8), if(int) option flags, do(), int(),
//   new() (only to leave out the page header), for(), a(int) print mode
//   (only when not 0), if(byte[]) return file (UTF-8) -> read result,
//   a(int,int,int) person, category, form id -> write result, a() -> PDF path.
// "if", "do", "int", "new" and "for" are written kw_if ... here and renamed
// in the compiled class (tools/KeywordNames.java).
//
// Read results: 0 read; 5166 read, records of an unknown format skipped;
// 5167 read, but the taxpayer has no T1; 1 not a return file we can read.
// Write results: 0 written; 1 nothing read; 2 the PDF could not be written.
package a.b;

import java.io.File;
import java.io.IOException;
import java.nio.BufferUnderflowException;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Paths;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import org.apache.pdfbox.pdmodel.PDDocument;
import org.apache.pdfbox.pdmodel.PDPage;
import org.apache.pdfbox.pdmodel.PDPageContentStream;
import org.apache.pdfbox.pdmodel.common.PDRectangle;
import org.apache.pdfbox.pdmodel.font.PDFont;
import org.apache.pdfbox.pdmodel.font.PDType1Font;

public class g6 {
    // Option flags.
    static final int CLIENT_LETTER = 0x24;
    static final int INVOICE = 0x08;
    static final int FULL_SIN = 0x10;
    // Read results.
    static final int READ_OK = 0;
    static final int READ_SKIPPED = 5166;
    static final int READ_NO_T1 = 5167;
    static final int READ_FAILED = 1;
    // Navigation categories of a(III).
    static final int CAT_FORM = 0;
    static final int CAT_SLIP = 1;
    static final int CAT_NOTE = 3;

    // Return file: the newest block version this engine reads, the record
    // framing of the form objects and the reserved-area block.
    static final int LAST_VERSION = 66098;
    static final int RECORD_MAGIC = 0x57464F42;
    static final int RECORD_FORMAT = 1;
    static final int RESERVED_MAGIC = 0x52534131;
    static final int FORM_T1 = 1;
    static final int FORM_T1159 = 161;
    static final long NO_DAY = Long.MIN_VALUE;
    static final long JULIAN_1970 = 2440588L;

    private String pdfFolder = "";
    private String xmlFolder = "";
    private String outFolder = "";
    private int flags;
    private int mode;
    private boolean header = true;
    private float fontSize = 10f;
    private boolean ready;

    private final List<Person> persons = new ArrayList<>();
    private boolean readDone;
    private boolean skipped;
    private String returnBase = "return";
    private String result;

    public g6() {}

    public void kw_if(String folder) { pdfFolder = folder == null ? "" : folder; }

    public void a(String folder) { xmlFolder = folder == null ? "" : folder; }

    public void a(byte[] folder) { outFolder = folder == null ? "" : new String(folder, StandardCharsets.UTF_8); }

    public void kw_if(int optionFlags) { flags = optionFlags; }

    // Starts the job's settings from their defaults (the flags stay).
    public void kw_do() {
        mode = 0;
        header = true;
        ready = false;
    }

    // Chooses the body font size.
    public void kw_int() { fontSize = 10f; }

    // Leaves out the running page header.
    public void kw_new() { header = false; }

    // Settings complete.
    public void kw_for() { ready = true; }

    // 1: the compact layout.
    public void a(int printMode) {
        mode = printMode;
        if (mode == 1)
            fontSize = 7f;
    }

    public int kw_if(byte[] path) {
        persons.clear();
        readDone = false;
        skipped = false;
        result = null;
        if (path == null)
            return READ_FAILED;
        String p = new String(path, StandardCharsets.UTF_8);
        returnBase = baseName(p);
        byte[] data;
        try {
            data = Files.readAllBytes(Paths.get(p));
        } catch (IOException | InvalidPathException e) {
            return READ_FAILED;
        }
        ByteBuffer in = ByteBuffer.wrap(data);
        try {
            Person self = readPerson(in);
            if (self == null)
                return READ_FAILED;
            persons.add(self);
            Person spouse = readPerson(in);
            if (spouse != null)
                persons.add(spouse);
        } catch (BufferUnderflowException | IllegalStateException e) {
            if (persons.isEmpty())
                return READ_FAILED;
        }
        readDone = true;
        if (persons.get(0).find(FORM_T1) == null)
            return READ_NO_T1;
        return skipped ? READ_SKIPPED : READ_OK;
    }

    public int a(int person, int category, int formId) {
        result = null;
        if (!readDone || persons.isEmpty())
            return 1;
        Person p = person == 1 && persons.size() > 1 ? persons.get(1) : persons.get(0);
        File out = new File(outFolder.isEmpty() ? "." : outFolder, returnBase + ".pdf");
        try (PDDocument doc = new PDDocument()) {
            Pages pages = new Pages(doc, p.name(), mode == 1 ? 7f : fontSize, header);
            if ((flags & CLIENT_LETTER) == CLIENT_LETTER)
                letter(pages, p);
            if ((flags & INVOICE) != 0)
                invoice(pages, p);
            returnPages(pages, p, category, formId);
            pages.finish();
            doc.save(out);
        } catch (IOException | RuntimeException e) {
            return 2;
        }
        result = out.getPath();
        return 0;
    }

    public String a() { return result; }

    // ---- pages

    private void letter(Pages pages, Person p) throws IOException {
        pages.newPage();
        pages.title("Client Letter");
        pages.line("Dear " + p.name() + ",");
        pages.line("");
        pages.line("Your 2024 income tax return is ready. Please review it, sign it and keep a copy for your records.");
        pages.line("Social insurance number: " + sinText(p.sin()));
    }

    private void invoice(Pages pages, Person p) throws IOException {
        pages.newPage();
        pages.title("Invoice");
        pages.line("Client: " + p.name());
        pages.line("Preparation of the 2024 income tax return");
    }

    private void returnPages(Pages pages, Person p, int category, int formId) throws IOException {
        pages.newPage();
        pages.title("Income Tax and Benefit Return 2024");
        pages.line("Name: " + p.name());
        pages.line("Social insurance number: " + sinText(p.sin()));
        for (Entry e : p.entries) {
            if (!chosen(e, category, formId))
                continue;
            pages.gap();
            pages.title(e.title());
            for (String line : e.record.lines(this))
                pages.line(line);
        }
    }

    // The whole return, or only the entry the print is for.
    private static boolean chosen(Entry e, int category, int formId) {
        if (category == CAT_FORM && formId > 0)
            return e.category == CAT_FORM && e.id == formId;
        if (category == CAT_SLIP || category == CAT_NOTE)
            return e.category == category;
        return true;
    }

    // A S.I.N. in groups of three; all but the last group hidden unless the
    // full number was asked for.
    String sinText(String sin) {
        String digits = sin == null ? "" : sin.replaceAll("[^0-9]", "");
        if (digits.length() != 9)
            return (flags & FULL_SIN) != 0 || digits.isEmpty() ? (sin == null ? "" : sin) : "XXX XXX XXX";
        if ((flags & FULL_SIN) != 0)
            return digits.substring(0, 3) + " " + digits.substring(3, 6) + " " + digits.substring(6);
        return "XXX XXX " + digits.substring(6);
    }

    static boolean looksLikeSin(String key, String value) {
        if (key.toLowerCase(Locale.ROOT).endsWith("sin"))
            return true;
        return value.replaceAll("[ -]", "").matches("[0-9]{9}");
    }

    static String baseName(String path) {
        String name = new File(path).getName();
        int dot = name.lastIndexOf('.');
        return dot > 0 ? name.substring(0, dot) : (name.isEmpty() ? "return" : name);
    }

    // ---- reading the return file

    private Person readPerson(ByteBuffer in) {
        if (!in.hasRemaining())
            return null;
        int version = in.getInt();
        if ((version >>> 16) != 1 || version > LAST_VERSION)
            return null;
        in.getInt(); // tax year
        if (version > 65988)
            in.getInt(); // reserved
        if (version > 65865)
            in.getInt(); // status
        if (in.getInt() != RESERVED_MAGIC)
            return null;
        int slots = count(in, 8);
        for (int i = 0; i < slots; ++i) {
            in.getInt();
            qstring(in);
        }
        in.getInt(); // next entry id
        in.getInt(); // province
        Person p = new Person();
        int forms = count(in, 8);
        for (int i = 0; i < forms; ++i) {
            int type = in.getInt();
            int id = 0;
            if (version > 65855) {
                id = in.getInt();
                in.getInt(); // link
            }
            p.add(CAT_FORM, type, id, readRecord(in));
        }
        int slips = count(in, 12);
        for (int i = 0; i < slips; ++i) {
            int type = in.getInt();
            int id = in.getInt();
            if (version > 65856)
                in.getInt(); // link
            p.add(CAT_SLIP, type, id, readRecord(in));
        }
        if (version > 65715) {
            int notes = count(in, 12);
            for (int i = 0; i < notes; ++i) {
                in.getInt();
                int type = in.getInt();
                p.add(CAT_NOTE, type, 0, readRecord(in));
            }
            if (version > 65776) {
                skip(in, 8);
                int size = in.getInt();
                if (size > 0) {
                    skip(in, size);
                    int pieces = in.getInt();
                    if (pieces > 0) {
                        if (version <= 66063)
                            throw new IllegalStateException("legacy block of unknown length");
                        for (int i = 0; i < pieces; ++i) {
                            int len = in.getInt();
                            if (len > 0)
                                skip(in, len);
                        }
                    }
                }
                skip(in, 8);
            }
        }
        return p;
    }

    // One object's record; null (and counted as skipped) when its format is
    // not ours.
    private Record readRecord(ByteBuffer in) {
        long len = in.getInt() & 0xFFFFFFFFL;
        if (len > in.remaining())
            throw new IllegalStateException("record past the end");
        ByteBuffer r = in.slice();
        r.limit((int) len);
        skip(in, (int) len);
        if (len < 12 || r.getInt() != RECORD_MAGIC || r.getShort() != RECORD_FORMAT) {
            skipped = true;
            return null;
        }
        Record rec = new Record();
        r.getShort(); // type code
        r.getInt();   // flag word
        try {
            int n = count(r, 9);
            for (int i = 0; i < n; ++i) {
                String key = qstring(r);
                int kind = r.get() & 0xFF;
                int vlen = count(r, 1);
                ByteBuffer v = r.slice();
                v.limit(vlen);
                skip(r, vlen);
                Object value = value(v, kind);
                if (value == null)
                    skipped = kind < 1 || kind > 7 || skipped;
                else
                    rec.values.add(new Object[] {key, value});
            }
        } catch (BufferUnderflowException | IllegalStateException e) {
            skipped = true;
        }
        return rec;
    }

    private static Object value(ByteBuffer v, int kind) {
        switch (kind) {
        case 1: return qstring(v);
        case 2: return Double.longBitsToDouble(v.getLong());
        case 3: return v.getInt();
        case 4: return v.getInt() != 0;
        case 5: return date(v.getLong());
        case 6: {
            LocalDate d = date(v.getLong());
            v.getInt();
            return d;
        }
        case 7: return table(v);
        default: return null;
        }
    }

    private static LocalDate date(long julian) {
        return julian == NO_DAY ? null : LocalDate.ofEpochDay(julian - JULIAN_1970);
    }

    // Rows of a table field, each as its cells' texts joined.
    private static List<String> table(ByteBuffer v) {
        int cols = count(v, 5);
        String[] keys = new String[cols];
        int[] kinds = new int[cols];
        for (int c = 0; c < cols; ++c) {
            keys[c] = qstring(v);
            kinds[c] = v.get() & 0xFF;
        }
        int rows = count(v, cols == 0 ? 1 : cols);
        List<String> out = new ArrayList<>();
        for (int r = 0; r < rows; ++r) {
            StringBuilder b = new StringBuilder();
            for (int c = 0; c < cols; ++c) {
                Object cell;
                if (kinds[c] == 6) {
                    cell = date(v.getLong());
                    v.getInt();
                } else {
                    cell = value(v, kinds[c]);
                }
                if (b.length() > 0)
                    b.append("; ");
                b.append(keys[c]).append(": ").append(cell == null ? "" : format(cell));
            }
            out.add(b.toString());
        }
        return out;
    }

    // A count that cannot be larger than the bytes left allow.
    private static int count(ByteBuffer in, int minBytesEach) {
        int n = in.getInt();
        if (n < 0 || (long) n * minBytesEach > in.remaining())
            throw new IllegalStateException("count past the end");
        return n;
    }

    private static void skip(ByteBuffer in, int n) {
        if (n < 0 || n > in.remaining())
            throw new BufferUnderflowException();
        in.position(in.position() + n);
    }

    // QDataStream's QString: byte length (0xFFFFFFFF for a null text), UTF-16BE.
    private static String qstring(ByteBuffer in) {
        int len = in.getInt();
        if (len == -1)
            return "";
        if (len < 0 || (len & 1) != 0 || len > in.remaining())
            throw new IllegalStateException("bad text");
        byte[] b = new byte[len];
        in.get(b);
        return new String(b, StandardCharsets.UTF_16BE);
    }

    static String format(Object v) {
        if (v instanceof Double)
            return String.format(Locale.ROOT, "%.2f", (Double) v);
        if (v instanceof Boolean)
            return ((Boolean) v) ? "Yes" : "No";
        return String.valueOf(v);
    }

    // ---- the return's data

    static final class Record {
        final List<Object[]> values = new ArrayList<>();

        String text(String key) {
            for (Object[] kv : values)
                if (kv[0].equals(key) && kv[1] instanceof String)
                    return (String) kv[1];
            return "";
        }

        // Lines of the values that hold something.
        @SuppressWarnings("unchecked")
        List<String> lines(g6 engine) {
            List<String> out = new ArrayList<>();
            for (Object[] kv : values) {
                String key = (String) kv[0];
                Object v = kv[1];
                if (v instanceof String) {
                    String s = (String) v;
                    if (s.isEmpty())
                        continue;
                    if (looksLikeSin(key, s))
                        s = engine.sinText(s);
                    for (String part : s.split("\r?\n"))
                        out.add(key + ": " + part);
                } else if (v instanceof Double) {
                    if ((Double) v != 0.0)
                        out.add(key + ": " + format(v));
                } else if (v instanceof Integer) {
                    if ((Integer) v != 0)
                        out.add(key + ": " + v);
                } else if (v instanceof Boolean) {
                    if ((Boolean) v)
                        out.add(key + ": Yes");
                } else if (v instanceof List) {
                    int row = 0;
                    for (String r : (List<String>) v)
                        out.add(key + "[" + (++row) + "] " + r);
                } else if (v != null) {
                    out.add(key + ": " + v);
                }
            }
            return out;
        }
    }

    static final class Entry {
        int category;
        int type;
        int id;
        Record record;

        String title() {
            String kind = category == CAT_FORM ? "Form" : category == CAT_SLIP ? "Slip" : "Note";
            return category == CAT_NOTE ? kind : kind + " " + type + " (entry " + id + ")";
        }
    }

    static final class Person {
        final List<Entry> entries = new ArrayList<>();

        void add(int category, int type, int id, Record r) {
            if (r == null)
                return;
            Entry e = new Entry();
            e.category = category;
            e.type = type;
            e.id = id;
            e.record = r;
            entries.add(e);
        }

        Record find(int formType) {
            for (Entry e : entries)
                if (e.category == CAT_FORM && e.type == formType)
                    return e.record;
            return null;
        }

        Record identity() {
            Record r = find(FORM_T1);
            return r != null ? r : find(FORM_T1159);
        }

        String name() {
            Record r = identity();
            if (r == null)
                return "";
            return (r.text("givenName") + " " + r.text("familyName")).trim();
        }

        String sin() {
            Record r = identity();
            return r == null ? "" : r.text("sin");
        }
    }

    // ---- page layout

    static final class Pages {
        private static final float MARGIN = 50f;
        private final PDDocument doc;
        private final PDFont font = PDType1Font.HELVETICA;
        private final PDFont bold = PDType1Font.HELVETICA_BOLD;
        private final String name;
        private final float size;
        private final boolean header;
        private final Map<Integer, Boolean> encodable = new HashMap<>();
        private PDPageContentStream cs;
        private float y;
        private int pageNo;

        Pages(PDDocument doc, String name, float size, boolean header) {
            this.doc = doc;
            this.name = name;
            this.size = size;
            this.header = header;
        }

        float leading() { return size * 1.4f; }

        void newPage() throws IOException {
            finish();
            PDPage page = new PDPage(PDRectangle.LETTER);
            doc.addPage(page);
            cs = new PDPageContentStream(doc, page);
            ++pageNo;
            y = page.getMediaBox().getHeight() - MARGIN;
            if (header) {
                put(font, 8f, MARGIN, y, clean(font, "Wrenfold 2024 - " + name + " - page " + pageNo));
                y -= 20f;
            }
        }

        void finish() throws IOException {
            if (cs != null)
                cs.close();
            cs = null;
        }

        void gap() { y -= leading() / 2; }

        void title(String text) throws IOException {
            write(bold, size + 2f, text);
        }

        void line(String text) throws IOException {
            write(font, size, text);
        }

        private void write(PDFont f, float s, String text) throws IOException {
            String t = clean(f, text);
            float width = PDRectangle.LETTER.getWidth() - 2 * MARGIN;
            do {
                int cut = fit(f, s, t, width);
                room();
                put(f, s, MARGIN, y, t.substring(0, cut));
                y -= s * 1.4f;
                t = t.substring(cut);
            } while (!t.isEmpty());
        }

        private void room() throws IOException {
            if (cs == null || y < MARGIN)
                newPage();
        }

        private void put(PDFont f, float s, float x, float at, String t) throws IOException {
            cs.beginText();
            cs.setFont(f, s);
            cs.newLineAtOffset(x, at);
            cs.showText(t);
            cs.endText();
        }

        // How many characters of t fit the width (at least one).
        private static int fit(PDFont f, float s, String t, float width) throws IOException {
            if (f.getStringWidth(t) / 1000f * s <= width)
                return t.length();
            int n = t.length();
            while (n > 1 && f.getStringWidth(t.substring(0, n)) / 1000f * s > width)
                --n;
            int space = t.lastIndexOf(' ', n);
            return space > 0 ? space + 1 : n;
        }

        // Characters the font cannot show become '?'.
        private String clean(PDFont f, String text) {
            StringBuilder b = new StringBuilder();
            text.codePoints().forEach(cp -> {
                if (cp == '\t')
                    cp = ' ';
                Boolean ok = encodable.get(cp);
                if (ok == null) {
                    try {
                        f.encode(new String(Character.toChars(cp)));
                        ok = !Character.isISOControl(cp);
                    } catch (IOException | IllegalArgumentException e) {
                        ok = false;
                    }
                    encodable.put(cp, ok);
                }
                if (ok)
                    b.appendCodePoint(cp);
                else
                    b.append('?');
            });
            return b.toString();
        }
    }
}
