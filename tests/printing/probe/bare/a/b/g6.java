// A stand-in report engine without the two optional methods: no a() that
// names the PDF and no new() (only called with the page header off).  It
// writes <output folder>/<return name>.pdf and records its calls in
// <output folder>/calls.txt.
package a.b;

import java.io.File;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;

public class g6 {
    private final StringBuilder log = new StringBuilder("<init>");
    private String out = ".";
    private String ret = "";

    public void kw_if(String s) { log.append("|if(S)"); }

    public void a(String s) { log.append("|a(S)"); }

    public void a(byte[] b) {
        out = new String(b, StandardCharsets.UTF_8);
        log.append("|a([B)");
    }

    public void kw_if(int flags) { log.append("|if(I)=").append(flags); }

    public void kw_do() { log.append("|do"); }

    public void kw_int() { log.append("|int"); }

    public void kw_for() { log.append("|for"); }

    public void a(int mode) { log.append("|a(I)=").append(mode); }

    public int kw_if(byte[] path) {
        ret = new String(path, StandardCharsets.UTF_8);
        log.append("|if([B)");
        return 0;
    }

    public int a(int p, int c, int f) {
        log.append("|a(III)");
        String name = new File(ret).getName();
        int dot = name.lastIndexOf('.');
        try {
            Files.write(new File(out, (dot > 0 ? name.substring(0, dot) : name) + ".pdf").toPath(),
                        "%PDF-probe\n".getBytes(StandardCharsets.US_ASCII));
            Files.write(new File(out, "calls.txt").toPath(), (log + "\n").getBytes(StandardCharsets.UTF_8));
        } catch (IOException e) {
            return 2;
        }
        return 0;
    }
}
