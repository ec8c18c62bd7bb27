// Writes OUTPUT: the core's factory (FACTORY, emscripten's script) and its
// WebAssembly (MODULE) as a string whose characters are its bytes, U+0000
// to U+00FF (the quote, the backslash and the line ends escaped), which the
// page turns back into bytes and hands the factory as its wasmBinary. Sent
// as UTF-8, that is a byte for most of the module's bytes and two for the
// rest: less than two thirds of hexadecimal's size, and a host's gzip
// packs it smaller too, since every byte stays one character.
//
//   node embed_core.mjs FACTORY MODULE OUTPUT
import { mkdirSync, readFileSync, renameSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";

const [factory, module, output] = process.argv.slice(2);
const escapes = new Map([[0x22, '\\"'], [0x5c, "\\\\"], [0x0a, "\\n"], [0x0d, "\\r"]]);
const bytes = readFileSync(module);
const characters = [];
for (const byte of bytes) characters.push(escapes.get(byte) ?? String.fromCharCode(byte));
mkdirSync(dirname(output), { recursive: true });
// The byte order mark makes every engine read the script as UTF-8, whatever the page or the host says.
writeFileSync(`${output}.new`, `\uFEFF${readFileSync(factory, "utf8")}\nvar hsvCoreModule="${characters.join("")}";\n`, "utf8");
renameSync(`${output}.new`, output);
