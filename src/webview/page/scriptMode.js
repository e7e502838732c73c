// Colours of a story script: commands, labels, comments, variables, quoted texts and the "@speaker" of a line.
CodeMirror.defineMode("storyScript", function () {
    return {
        startState: function () { return { lineStart: true }; },
        token: function (stream, state) {
            if (stream.sol()) {
                state.lineStart = true;
                stream.eatSpace();
                if (stream.eol()) { return null; }
                if (stream.match("//")) { stream.skipToEnd(); return "comment"; }
                if (stream.match(/^\*\w+/)) { state.lineStart = false; return "command"; }
                if (stream.match(/^#\S+/)) { state.lineStart = false; return "label"; }
                if (stream.match(/^@\w+/)) { state.lineStart = false; return "speaker"; }
            }
            state.lineStart = false;
            if (stream.match(/^\$\w+/)) { return "variable"; }
            if (stream.match(/^"(?:[^"\\]|\\.)*"?/)) { return "string"; }
            stream.next();
            return null;
        }
    };
});
