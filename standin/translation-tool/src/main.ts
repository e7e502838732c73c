// The stand-in machine-translation tool that the editor runs with ts-node. It works offline and deterministically:
//   terms ru <code> <glossary.csv> <episode.xliff>...   writes a glossary of the episodes' names
//   translate ru <code> <episode.xliff> -g <glossary.csv> -c <context>   writes <episode>.<code>.xliff beside it
// A translation takes the glossary's terms and spells every other Russian word in Latin letters, and marks each text
// with the target code, so that nobody mistakes it for a real translation. Nothing leaves the machine.
// TALEON_TOOL_LINE_DELAY_MS slows the output down line by line, so that a test can catch a run midway.
// A failure prints a line starting with "error:" and exits with 1.

declare const require: (name: string) => any;
declare const process: {
  argv: string[];
  env: Record<string, string | undefined>;
  exit(code: number): never;
  stdout: { write(text: string): void };
  stderr: { write(text: string): void };
};

const fs = require("fs");
const path = require("path");

const ACTOR_TERM = "Персонаж";
const NAME_TERM = "Имя собственное";

const LATIN: Record<string, string> = {
  а: "a", б: "b", в: "v", г: "g", д: "d", е: "e", ё: "e", ж: "zh", з: "z", и: "i", й: "y", к: "k", л: "l", м: "m",
  н: "n", о: "o", п: "p", р: "r", с: "s", т: "t", у: "u", ф: "f", х: "kh", ц: "ts", ч: "ch", ш: "sh", щ: "shch",
  ъ: "", ы: "y", ь: "", э: "e", ю: "yu", я: "ya",
};

const delayMs = Number(process.env.TALEON_TOOL_LINE_DELAY_MS ?? "0") || 0;

function pause(): void {
  if (delayMs > 0) {
    Atomics.wait(new Int32Array(new SharedArrayBuffer(4)), 0, 0, delayMs);
  }
}

function say(line: string): void {
  process.stdout.write(line + "\n");
  pause();
}

class ToolError extends Error {}

function transliterate(word: string): string {
  let result = "";
  for (const letter of word) {
    const lower = letter.toLowerCase();
    const latin = LATIN[lower];
    if (latin === undefined) {
      result += letter;
    } else if (letter !== lower && latin.length > 0) {
      result += latin[0].toUpperCase() + latin.slice(1);
    } else {
      result += latin;
    }
  }
  return result;
}

function unescapeXml(text: string): string {
  return text
    .replace(/&lt;/g, "<")
    .replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"')
    .replace(/&apos;/g, "'")
    .replace(/&amp;/g, "&");
}

function escapeXml(text: string): string {
  return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
}

interface Unit {
  id: string;
  source: string; // inner XML of "source"
  note: string;
}

const UNIT = /<trans-unit\b[^>]*\bid="([^"]*)"[^>]*>([\s\S]*?)<\/trans-unit>/g;
const SOURCE = /<source\b[^>]*>([\s\S]*?)<\/source>/;
const NOTE = /<note\b[^>]*>([\s\S]*?)<\/note>/;
const PROTECTED = /<g\b[^>]*>[\s\S]*?<\/g>|<g\b[^>]*\/>/g;

function readXliff(file: string): { text: string; units: Unit[] } {
  if (!fs.existsSync(file)) {
    throw new ToolError(`no such file ${file}`);
  }
  const text: string = fs.readFileSync(file, "utf8");
  if (!text.includes("<xliff")) {
    throw new ToolError(`${file} is no XLIFF file`);
  }
  const units: Unit[] = [];
  for (const match of text.matchAll(UNIT)) {
    const source = SOURCE.exec(match[2]);
    const note = NOTE.exec(match[2]);
    units.push({ id: match[1], source: source ? source[1] : "", note: note ? unescapeXml(note[1]) : "" });
  }
  return { text, units };
}

/// The plain text pieces of a source, without its protected tags.
function plainPieces(source: string): string[] {
  return source.split(PROTECTED).map(unescapeXml);
}

/// The actors that speak in the units: "anna's speech" names anna.
function actorsOf(units: Unit[]): Set<string> {
  const actors = new Set<string>();
  for (const unit of units) {
    const speech = /^(\S+)'s speech/.exec(unit.note);
    if (speech) {
      actors.add(speech[1].toLowerCase());
    }
  }
  return actors;
}

function csvField(field: string): string {
  return /[",\r\n]/.test(field) ? `"${field.replace(/"/g, '""')}"` : field;
}

function parseCsvLine(line: string): string[] {
  const fields: string[] = [];
  let field = "";
  let quoted = false;
  for (let i = 0; i < line.length; ++i) {
    const c = line[i];
    if (quoted) {
      if (c === '"' && line[i + 1] === '"') {
        field += '"';
        ++i;
      } else if (c === '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c === '"') {
      quoted = true;
    } else if (c === ",") {
      fields.push(field);
      field = "";
    } else {
      field += c;
    }
  }
  fields.push(field);
  return fields;
}

function readGlossary(file: string): Map<string, string> {
  if (!fs.existsSync(file)) {
    throw new ToolError(`no such glossary ${file}`);
  }
  const lines = (fs.readFileSync(file, "utf8") as string).replace(/^\uFEFF/, "").split(/\r?\n/);
  const terms = new Map<string, string>();
  for (const line of lines.slice(1)) {
    const fields = parseCsvLine(line);
    if (fields.length >= 2 && fields[0] !== "" && fields[1] !== "") {
      terms.set(fields[0], fields[1]);
    }
  }
  return terms;
}

const CAPITALISED = /(^|[^\p{L}])(\p{Lu}[\p{Ll}]+)/gu;
const SENTENCE_START = /(^|[.!?…]\s*|[-—]\s*)$/u;

function terms(code: string, glossary: string, episodes: string[]): void {
  if (episodes.length === 0) {
    throw new ToolError("no episodes to read");
  }
  const found = new Map<string, string>();
  for (const episode of episodes) {
    say(`Reading ${path.basename(episode)}`);
    const { units } = readXliff(episode);
    const actors = actorsOf(units);
    for (const unit of units) {
      for (const piece of plainPieces(unit.source)) {
        for (const match of piece.matchAll(CAPITALISED)) {
          const word = match[2];
          const at = (match.index ?? 0) + match[1].length;
          const isCyrillic = /[а-яё]/i.test(word);
          const isActor = actors.has(transliterate(word).toLowerCase());
          if (!isCyrillic || (!isActor && SENTENCE_START.test(piece.slice(0, at)))) {
            continue;
          }
          if (isActor || !found.has(word)) {
            found.set(word, isActor ? ACTOR_TERM : found.get(word) ?? NAME_TERM);
          }
        }
      }
    }
  }
  const rows = [["ru", code.toUpperCase()].join(",")];
  for (const [word, kind] of found) {
    rows.push([word, transliterate(word), kind].map(csvField).join(","));
    say(`Term ${word}: ${kind}`);
  }
  fs.mkdirSync(path.dirname(glossary), { recursive: true });
  fs.writeFileSync(glossary, rows.join("\n") + "\n", "utf8");
  say(`Glossary ${path.basename(glossary)}: ${found.size} terms`);
}

function translateText(text: string, glossary: Map<string, string>): string {
  let result = text;
  // Longer terms first, so that a term inside another does not cut it.
  for (const term of [...glossary.keys()].sort((a, b) => b.length - a.length)) {
    result = result.split(term).join(glossary.get(term) ?? term);
  }
  return transliterate(result);
}

function translateSource(source: string, glossary: Map<string, string>): string {
  let result = "";
  let last = 0;
  for (const match of source.matchAll(PROTECTED)) {
    const at = match.index ?? 0;
    result += escapeXml(translateText(unescapeXml(source.slice(last, at)), glossary)) + match[0];
    last = at + match[0].length;
  }
  return result + escapeXml(translateText(unescapeXml(source.slice(last)), glossary));
}

function translate(code: string, episode: string, glossaryFile: string, context: string): void {
  const glossary = readGlossary(glossaryFile);
  say(`Context: ${context}`);
  say(`Glossary ${path.basename(glossaryFile)}: ${glossary.size} terms`);
  const { text, units } = readXliff(episode);
  const mark = code.toUpperCase() + ": ";
  let index = 0;
  const translated = text
    .replace(/(<file\b[^>]*\btarget-language=")[^"]*(")/, `$1${code.toLowerCase()}$2`)
    .replace(UNIT, (whole: string, id: string, body: string) => {
      const source = SOURCE.exec(body);
      if (!source) {
        return whole;
      }
      const target = `<target state="translated">${escapeXml(mark)}${translateSource(source[1], glossary)}</target>`;
      const withoutTarget = body.replace(/<target\b[^>]*>[\s\S]*?<\/target>|<target\b[^>]*\/>/, "");
      const end = withoutTarget.indexOf("</source>") + "</source>".length;
      say(`Unit ${++index}/${units.length} ${id}`);
      return whole.replace(body, withoutTarget.slice(0, end) + target + withoutTarget.slice(end));
    });
  const output = path.join(path.dirname(episode), `${path.basename(episode, ".xliff")}.${code.toLowerCase()}.xliff`);
  fs.writeFileSync(output, translated, "utf8");
  say(`Translated ${path.basename(output)}`);
}

function option(args: string[], name: string): string {
  const at = args.indexOf(name);
  if (at < 0 || at + 1 >= args.length) {
    throw new ToolError(`missing ${name}`);
  }
  return args[at + 1];
}

function main(args: string[]): void {
  const [pipeline, source, code, ...rest] = args;
  if (source !== "ru" || !code) {
    throw new ToolError(`usage: terms|translate ru <code> ...`);
  }
  if (pipeline === "terms" && rest.length >= 1) {
    terms(code, rest[0], rest.slice(1));
  } else if (pipeline === "translate" && rest.length >= 1) {
    translate(code, rest[0], option(rest, "-g"), option(rest, "-c"));
  } else {
    throw new ToolError(`unknown pipeline ${pipeline ?? ""}`);
  }
}

try {
  main(process.argv.slice(2));
} catch (failure) {
  process.stderr.write(`error: ${failure instanceof Error ? failure.message : String(failure)}\n`);
  process.exit(1);
}
