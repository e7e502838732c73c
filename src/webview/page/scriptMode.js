// Colours of a story script: commands, labels, comments, variables, quoted texts and the "@speaker" of a line.
// Besides its colour, every piece of a line that a reader reads (a phrase, a choice's question and its answers, the
// texts and titles that commands show) carries the style "reading": the spelling check looks at those pieces alone.
(function () {
    "use strict";

    // The names of the values of the commands below, in their order: a value written without a name goes to the name
    // at its place, and named ones count as places too.
    var PLACES = {
        system: ["text", "title", "align"],
        notice: ["text"],
        item: ["id", "title", "name", "button"],
        phone: ["title"],
        instagram: ["actor", "photo", "text"],
        youtube: ["actor", "channel", "title"],
        twitch: ["actor", "title"],
        videoplayer: ["title"]
    };
    // Of those, the values that the reader reads.
    var READ = {
        system: { text: true, title: true },
        notice: { text: true },
        item: { title: true, name: true, button: true },
        phone: { title: true },
        instagram: { text: true },
        youtube: { channel: true, title: true },
        twitch: { title: true },
        videoplayer: { title: true }
    };
    // An answer's captions, in a picture option.
    var OPTION_READ = { title: true, description: true };
    // Lines whose words after the command are the script's own: names, conditions, values.
    var CODE_LINES = { "if": true, "else": true, "end": true, set: true, label: true, "goto": true };

    // Only a space and a tab are blanks before a line to the game: after any other space (a no-break one, U+2003,
    // U+3000, a byte-order mark) a command, a speaker or a comment is shown to the reader as a phrase.
    var BLANKS = /[ \t]/;

    function isOption(command) { return command === "option" || /option$/.test(command); }

    // Whether the reader reads the value under `name` of the line's command.
    function readValue(state, name) {
        if (isOption(state.command)) { return !!OPTION_READ[name]; }
        var read = READ[state.command];
        return !!(read && read[name]);
    }

    // A value: a quoted text, an expression in parentheses, or one word.
    function value(stream) {
        var quote = stream.peek();
        if (quote === "\"" || quote === "'") {
            stream.next();
            while (!stream.eol() && stream.next() !== quote) { /* to the closing quote */ }
            return "string";
        }
        if (quote === "(") {
            var depth = 0;
            while (!stream.eol()) {
                var ch = stream.next();
                if (ch === "(") { depth++; } else if (ch === ")" && --depth === 0) { break; }
            }
            return "expression";
        }
        if (stream.match(/^\$\w*/)) { return "variable"; }
        if (!stream.match(/^[^\s|]+/)) {
            stream.next();
            return "separator";
        }
        return "value";
    }

    // The words of a phrase, question or answer: "#name" stands for a character's name, which is no word to check.
    function reading(stream, until) {
        if (stream.match(/^#\w+/)) { return "label"; }
        if (stream.match(/^\$\w+/)) { return "variable"; }
        if (stream.match(/^"(?:[^"\\]|\\.)*"?/)) { return "string reading"; }
        stream.next();
        while (!stream.eol() && !(until && stream.peek() === until) && !/[#$"]/.test(stream.peek())) { stream.next(); }
        return "reading";
    }

    // One token of a line: what it is, and the state that the rest of the line is read in.
    function lineToken(stream, state) {
        if (stream.sol()) {
            state.kind = "text";
            state.command = "";
            state.position = 0;
            state.name = null;
            stream.eatWhile(BLANKS);
            if (stream.eol()) { return null; }
            if (stream.match("//")) { stream.skipToEnd(); return "comment"; }
            var command = stream.match(/^\*(\w+)/);
            if (command) {
                state.command = command[1].toLowerCase();
                state.kind = CODE_LINES[state.command] ? "code"
                    : state.command === "choice" || state.command === "option" ? "answer"
                    : isOption(state.command) ? "picked" : "values";
                return "command";
            }
            if (stream.match(/^#\S+/)) { return "label"; }
            if (stream.match(/^@\w+/)) { return "speaker"; }
        }
        if (stream.eatSpace()) { return null; }
        switch (state.kind) {
        case "text":
            return reading(stream, null);
        case "answer":
        case "picked":
            if (stream.peek() === "|") {
                stream.next();
                state.kind = "values";
                return "separator";
            }
            if (state.kind === "answer") { return reading(stream, "|"); }
            stream.match(/^[^|]+/);
            return "value";
        case "values": {
            var named = stream.match(/^(\w+)=/);
            if (named) {
                state.name = named[1];
                return "parameter";
            }
            var name = state.name;
            if (name === null) {
                var places = PLACES[state.command];
                name = places && state.position < places.length ? places[state.position] : "";
            }
            state.name = null;
            state.position++;
            var style = value(stream);
            return readValue(state, name) && style !== "expression" && style !== "variable"
                ? style + " reading" : style;
        }
        default:
            // A "$" alone is a variable's name half typed, as on the way to "*set $seen".
            if (stream.match(/^\$\w*/)) { return "variable"; }
            if (stream.match(/^"(?:[^"\\]|\\.)*"?/)) { return "string"; }
            stream.match(/^[^\s$"]+/);
            return "value";
        }
    }

    CodeMirror.defineMode("storyScript", function () {
        return {
            startState: function () { return { kind: "text", command: "", position: 0, name: null }; },
            // CodeMirror gives up on a mode whose token takes nothing from its line, and then draws the line no more:
            // whatever the branch below, a token takes at least one character.
            token: function (stream, state) {
                var start = stream.pos;
                var style = lineToken(stream, state);
                if (stream.pos === start && !stream.eol()) { stream.next(); }
                return style;
            }
        };
    });
})();
