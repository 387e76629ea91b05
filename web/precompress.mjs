// Writes FILE.br beside each FILE given: Brotli at a high setting, made once at
// build time since it takes seconds (web/serve.mjs sends it to browsers that
// accept it, and gzip made on the fly to the others).
//   node web/precompress.mjs FILE...
import { readFileSync, renameSync, writeFileSync } from "node:fs";
import { brotliCompressSync, constants } from "node:zlib";

for (const file of process.argv.slice(2)) {
  const body = readFileSync(file);
  const br = brotliCompressSync(body, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 10,
      [constants.BROTLI_PARAM_LGWIN]: 24,
      [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
    },
  });
  writeFileSync(file + ".br.part", br); // renamed over, so a failed run leaves no half file
  renameSync(file + ".br.part", file + ".br");
  console.log(`${file}: ${body.length} bytes, ${br.length} with Brotli`);
}
