// Copies a page file (HTML, or JSON, which has none) without its HTML
// comments and the white space after each.
//
//   node without_comments.mjs SOURCE OUTPUT
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";

const [source, output] = process.argv.slice(2);
mkdirSync(dirname(output), { recursive: true });
writeFileSync(output, readFileSync(source, "utf8").replace(/<!--[\s\S]*?-->\s*/g, ""));
