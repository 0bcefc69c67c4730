// Gives the report class the method names that the print bridge calls but
// that Java source cannot declare: every constant-pool text "kw_if",
// "kw_do", "kw_int", "kw_new" and "kw_for" of the class files under a folder
// becomes "if", "do", "int", "new" and "for".  The class files are rewritten
// in place; nothing else in them changes.
//
//   java KeywordNames FOLDER
import java.io.ByteArrayOutputStream;
import java.io.DataInputStream;
import java.io.DataOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.Map;
import java.util.stream.Collectors;
import java.util.stream.Stream;

public final class KeywordNames {
    private static final Map<String, String> NAMES =
        Map.of("kw_if", "if", "kw_do", "do", "kw_int", "int", "kw_new", "new", "kw_for", "for");

    public static void main(String[] args) throws IOException {
        if (args.length != 1) {
            System.err.println("usage: KeywordNames FOLDER");
            System.exit(2);
        }
        List<Path> files;
        try (Stream<Path> s = Files.walk(Paths.get(args[0]))) {
            files = s.filter(p -> p.toString().endsWith(".class")).collect(Collectors.toList());
        }
        for (Path p : files)
            Files.write(p, rename(Files.readAllBytes(p)));
    }

    static byte[] rename(byte[] in) throws IOException {
        DataInputStream r = new DataInputStream(new java.io.ByteArrayInputStream(in));
        ByteArrayOutputStream buf = new ByteArrayOutputStream(in.length);
        DataOutputStream w = new DataOutputStream(buf);
        if (r.readInt() != 0xCAFEBABE)
            throw new IOException("not a class file");
        w.writeInt(0xCAFEBABE);
        w.writeShort(r.readUnsignedShort()); // minor version
        w.writeShort(r.readUnsignedShort()); // major version
        int count = r.readUnsignedShort();
        w.writeShort(count);
        for (int i = 1; i < count; ++i) {
            int tag = r.readUnsignedByte();
            w.writeByte(tag);
            switch (tag) {
            case 1: { // Utf8
                String s = r.readUTF();
                w.writeUTF(NAMES.getOrDefault(s, s));
                break;
            }
            case 3: case 4: // Integer, Float
                copy(r, w, 4);
                break;
            case 5: case 6: // Long, Double take two entries
                copy(r, w, 8);
                ++i;
                break;
            case 7: case 8: case 16: case 19: case 20: // Class, String, MethodType, Module, Package
                copy(r, w, 2);
                break;
            case 9: case 10: case 11: case 12: case 17: case 18: // references, NameAndType, dynamic
                copy(r, w, 4);
                break;
            case 15: // MethodHandle
                copy(r, w, 3);
                break;
            default:
                throw new IOException("unknown constant-pool tag " + tag);
            }
        }
        // The rest of the class refers to the pool by index only.
        byte[] rest = r.readAllBytes();
        w.write(rest);
        w.flush();
        return buf.toByteArray();
    }

    private static void copy(DataInputStream r, DataOutputStream w, int n) throws IOException {
        byte[] b = new byte[n];
        r.readFully(b);
        w.write(b);
    }

    private KeywordNames() {}
}
