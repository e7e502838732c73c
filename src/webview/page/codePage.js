// The code page: the chapter's script in a text editor, driven by the program through `taleonPage.run` and
// reporting back through the channel's "host" object. Rows are counted from 0, script lines from 1.
(function () {
    "use strict";

    var FONT_SIZES = [12, 13, 14, 16, 18, 20, 22];
    var host = null;
    var editor = null;
    var initialized = false;
    var quiet = false;
    var reportedRow = -1;
    // The reported row's text, so that a row typed since its report is reported again on the next caret move.
    var reportedText = null;
    var keepRow = false;
    var fontIndex = 0;
    var characters = [];
    var annotationMarks = [];
    var MEASURED_NOTES = 200;
    var lineMarker = null;
    // The panel's writes into one row, with nothing else changed between them, are one step to undo: they share
    // an origin that CodeMirror merges ("*"), and a new one starts with another row or any other change.
    var panelWrites = 0;
    var panelRow = -1;
    var panelGeneration = -1;

    // The key that stands for a typed text from the program, and the texts it stands for, in their order.
    var TYPED_TEXT_KEY = "F24";
    var typedTexts = [];

    // Where the marker comes: the text goes in as the key would have typed it, in the editor or in a bar of its own.
    function putTypedText(event) {
        if (event.key !== TYPED_TEXT_KEY) { return; }
        event.preventDefault();
        event.stopPropagation();
        var text = typedTexts.shift();
        if (text === undefined) { return; }
        if (!editor.hasFocus()) {
            document.execCommand("insertText", false, text);
        } else if (!editor.getOption("readOnly")) {
            editor.replaceSelection(text, "end", "+input");
        }
    }

    // The longest line, in UTF-16 units, that an edit may leave: longer ones are refused before they are made, and
    // the program is told ("onEditRefused"). From "init"; 0 takes any.
    var lineLimit = 0;
    var refusals = 0;

    // The longest line that a change would leave, found by the lines that it puts in alone, the first joined to what
    // stands before it and the last to what follows it: a key costs the same in any text.
    function longestLineAfter(cm, change) {
        var text = change.text, last = text.length - 1;
        var before = change.from.ch;
        var after = cm.getLine(change.to.line).length - change.to.ch;
        var longest = { row: change.from.line, length: -1 };
        for (var i = 0; i <= last; i++) {
            var length = text[i].length + (i === 0 ? before : 0) + (i === last ? after : 0);
            if (length > longest.length) { longest = { row: change.from.line + i, length: length }; }
        }
        return longest;
    }

    // A chapter whose lines end in "\r\n" keeps them (the "lineSeparator" of "init"): the editor then splits lines at
    // "\r\n" alone, so any other line end that an edit brings (a pasted text, the program's "\n") is made one too,
    // by the lines that the change puts in: a key costs the same in any text.
    var ANY_LINE_END = /\r\n?|\n/;
    function oneLineEnd(cm, change) {
        if (cm.getOption("lineSeparator") === null || change.origin === "undo" || change.origin === "redo" ||
            !change.update || !change.text.some(function (line) { return ANY_LINE_END.test(line); })) {
            return;
        }
        var lines = [];
        change.text.forEach(function (line) { lines.push.apply(lines, line.split(ANY_LINE_END)); });
        change.update(undefined, undefined, lines);
    }

    // The program's own text ("init") was checked before it came; an undo or a redo brings back a text that was.
    function refuseLongLines(cm, change) {
        if (lineLimit <= 0 || change.origin === "setValue" || change.origin === "undo" || change.origin === "redo") {
            return;
        }
        var longest = longestLineAfter(cm, change);
        if (longest.length > lineLimit) {
            change.cancel();
            refusals += 1;
            send("onEditRefused", [longest.row, longest.length, lineLimit]);
        }
    }

    function send(name, args) {
        if (host && initialized && !quiet) {
            host.call(name, args);
        }
    }

    function caretRow() { return editor.getCursor().line; }

    // What changed goes to the program once the change is drawn, and before anything else that the page tells it:
    // the editor's change records, [fromRow, fromColumn, toRow, toColumn, text] each, in batches numbered from 1 after
    // each "init", so that the program can keep its copy of the text and tell when it missed one.
    var CHANGE_LATEST_MS = 50;
    var changeUnsent = false;
    var unsentRecords = [];
    var generation = 0;
    // A long text (a paste, an import) goes in pieces of at most this many characters, a batch each, about a frame
    // apart: the program takes each piece in a short stop of its own rather than the whole text in a long one, and
    // draws its frames between them.
    var PIECE_CHARS = 128 * 1024;
    var PIECE_PAUSE_MS = 16;
    var waitingBatches = [];

    // Where a piece of a long text ends: after a line break where one is near, and never between the two halves of a
    // character.
    function pieceEnd(text, start) {
        var end = Math.min(text.length, start + PIECE_CHARS);
        if (end === text.length) { return end; }
        var lineEnd = text.lastIndexOf("\n", end - 1);
        if (lineEnd >= start) { return lineEnd + 1; }
        var code = text.charCodeAt(end - 1);
        // Nor between the two of a "\r\n".
        return (code >= 0xD800 && code <= 0xDBFF) || code === 13 ? end - 1 : end;
    }

    // The records as batches: short records together, a long one as pieces that each insert after the one before.
    // Every piece but the last says that its text goes on (a sixth field), so that the program can change its copy once
    // with the whole text.
    function inBatches(records) {
        var batches = [[]];
        records.forEach(function (record) {
            var text = record[4];
            if (text.length <= PIECE_CHARS) {
                batches[batches.length - 1].push(record);
                return;
            }
            var row = record[0], column = record[1];
            for (var start = 0; start < text.length;) {
                var end = pieceEnd(text, start);
                var piece = text.slice(start, end);
                var pieceRecord = start === 0 ? [row, column, record[2], record[3], piece] : [row, column, row, column, piece];
                if (end < text.length) { pieceRecord.push(true); }
                batches.push([pieceRecord]);
                var rows = piece.split("\n");
                row += rows.length - 1;
                column = rows.length > 1 ? rows[rows.length - 1].length : column + piece.length;
                start = end;
            }
            batches.push([]);
        });
        return batches.filter(function (batch) { return batch.length > 0; });
    }

    function sendBatch(records) {
        generation += 1;
        send("onTextEdit", [generation, records]);
    }

    function sendWaitingBatch() {
        if (waitingBatches.length > 0) {
            sendBatch(waitingBatches.shift());
        }
        if (waitingBatches.length > 0) {
            setTimeout(sendWaitingBatch, PIECE_PAUSE_MS);
        }
    }

    function takeUnsent() {
        if (changeUnsent) {
            changeUnsent = false;
            var records = unsentRecords;
            unsentRecords = [];
            waitingBatches = waitingBatches.concat(inBatches(records));
        }
    }

    // Once a change is drawn, and before anything else that the page tells: the first batch now, and the pieces of a
    // long text after it, in their order.
    function reportChange() {
        var sending = waitingBatches.length > 0;
        takeUnsent();
        if (!sending) { sendWaitingBatch(); }
    }

    // Where the program reads the text itself: every batch, now.
    function reportAll() {
        takeUnsent();
        while (waitingBatches.length > 0) { sendBatch(waitingBatches.shift()); }
    }

    function reportRow(force) {
        var row = caretRow();
        var text = editor.getLine(row);
        if (force || row !== reportedRow || text !== reportedText) {
            reportedRow = row;
            reportedText = text;
            reportChange();
            send("onRowPositionChange", [row, text]);
        }
    }

    // A long text from the program comes in pieces (`gather`) before the call that puts it in with its last piece, so
    // that it goes in whole, one step to undo.
    var gathered = { id: 0, pieces: [] };

    function withGathered(text, id) {
        if (typeof id !== "number") { return String(text); }
        if (gathered.id !== id) { return null; }
        var whole = gathered.pieces.join("") + String(text);
        gathered = { id: 0, pieces: [] };
        return whole;
    }

    function showAnnotations(annotations) {
        clearAnnotations();
        // Measuring a note lays the page out: beyond a few hundred, each is taken to be as high as the first, and
        // measured as it scrolls into view.
        var guessedHeight = null;
        var many = (annotations || []).length > MEASURED_NOTES;
        var byRow = {};
        (annotations || []).forEach(function (a) {
            var row = clampRow(a.line);
            (byRow[row] = byRow[row] || []).push(a);
        });
        Object.keys(byRow).forEach(function (key) {
            var row = Number(key), list = byRow[row];
            var worst = list.some(function (a) { return a.type === "error"; }) ? "error"
                : list.some(function (a) { return a.type === "warning"; }) ? "warning" : "info";
            var mark = document.createElement("div");
            mark.className = "annotation-mark annotation-" + worst;
            mark.title = list.map(function (a) { return a.text; }).join("\n");
            editor.setGutterMarker(row, "annotations", mark);
            var handle = editor.addLineClass(row, "background", "row-" + worst);
            // A character that cannot be seen, which a finding names, is marked where it stands.
            var spots = list.filter(function (a) { return typeof a.column === "number"; }).map(function (a) {
                return editor.markText(CodeMirror.Pos(row, a.column), CodeMirror.Pos(row, a.column + (a.length || 1)),
                    { className: "annotation-spot annotation-spot-" + a.type, title: a.text });
            });
            var widgets = list.map(function (a) {
                var note = document.createElement("div");
                note.className = "annotation-text " + a.type;
                note.spellcheck = false;
                note.textContent = a.text;
                var widget = editor.addLineWidget(row, note, many && guessedHeight !== null ? { height: guessedHeight } : null);
                if (guessedHeight === null) { guessedHeight = widget.height; }
                return widget;
            });
            annotationMarks.push({ handle: handle, type: worst, widgets: widgets, spots: spots });
        });
    }

    function clearAnnotations() {
        editor.clearGutter("annotations");
        annotationMarks.forEach(function (m) {
            editor.removeLineClass(m.handle, "background", "row-" + m.type);
            m.widgets.forEach(function (w) { w.clear(); });
            m.spots.forEach(function (s) { s.clear(); });
        });
        annotationMarks = [];
    }

    function clampRow(row) { return Math.max(0, Math.min(editor.lineCount() - 1, row | 0)); }

    function insertSymbol(symbol) {
        return function (cm) {
            if (!cm.getOption("readOnly")) { cm.replaceSelection(symbol); }
        };
    }

    function hintCharacters(cm) {
        var cursor = cm.getCursor();
        var line = cm.getLine(cursor.line);
        var start = cursor.ch;
        while (start > 0 && /[\wА-Яа-яЁё]/.test(line.charAt(start - 1))) { start--; }
        var typed = line.slice(start, cursor.ch).toLowerCase();
        var list = characters.filter(function (name) { return name.toLowerCase().indexOf(typed) === 0; });
        return { list: list, from: CodeMirror.Pos(cursor.line, start), to: cursor };
    }

    // The author's share of the font's size ("setTextScale"), within the bounds that the scale control shows.
    var textScale = 1;
    function boundedScale(scale, otherwise) {
        scale = Number(scale);
        return isFinite(scale) ? Math.max(0.5, Math.min(2, scale)) : otherwise;
    }

    // The rows, their numbers and the bars grow with the text: the editor measures its lines again.
    function applyFont() {
        editor.getWrapperElement().style.fontSize = Math.round(FONT_SIZES[fontIndex] * textScale * 10) / 10 + "px";
        editor.refresh();
    }

    var functions = {
        init: function (text, names, readOnly, scale, font, longestLine, lineSeparator, sizeScale) {
            lineLimit = longestLine > 0 ? longestLine : 0;
            quiet = true;
            // The line end that the chapter keeps, given by the program; otherwise any line end is one and the text
            // comes back with "\n".
            editor.setOption("lineSeparator", lineSeparator === "\r\n" ? "\r\n" : null);
            editor.setValue(String(text || ""));
            editor.clearHistory();
            quiet = false;
            changeUnsent = false;
            unsentRecords = [];
            waitingBatches = [];
            generation = 0;
            gathered = { id: 0, pieces: [] };
            characters = names || [];
            editor.setOption("readOnly", readOnly ? true : false);
            document.body.style.zoom = scale > 0 ? 1 : 1;
            fontIndex = ((font | 0) % FONT_SIZES.length + FONT_SIZES.length) % FONT_SIZES.length;
            textScale = sizeScale === undefined || sizeScale === null ? 1 : boundedScale(sizeScale, 1);
            applyFont();
            editor.setCursor(0, 0);
            reportedRow = -1;
            initialized = true;
            editor.focus();
            return null;
        },
        // A typed text that the browser would spoil on its keys' way: the program hands it over and then sends the
        // marker key behind the keys typed before it, where the text goes in.
        expectTypedText: function (text) {
            typedTexts.push(String(text));
            return true;
        },
        insertAtCurrentPlace: function (text) {
            if (!editor.getOption("readOnly")) { editor.replaceSelection(String(text)); }
        },
        // Piece `index` of long text `id`: false, and nothing kept, when it does not follow the pieces before it (the
        // page started again meanwhile).
        gather: function (id, index, piece) {
            if (index === 0) { gathered = { id: id, pieces: [] }; }
            if (gathered.id !== id || gathered.pieces.length !== index) {
                gathered = { id: 0, pieces: [] };
                return false;
            }
            gathered.pieces.push(String(piece));
            return true;
        },
        insertAtCurrentRow: function (text, id) {
            text = withGathered(text, id);
            if (text === null || editor.getOption("readOnly")) { return false; }
            var row = caretRow();
            var current = editor.getLine(row);
            // Spaces and tabs alone: after any other blank the game would show the command as a phrase.
            var indent = /^[ \t]*/.exec(current)[0];
            var refused = refusals;
            if (current.trim() === "") {
                editor.replaceRange(indent + text, CodeMirror.Pos(row, 0), CodeMirror.Pos(row, current.length));
            } else {
                editor.replaceRange("\n" + indent + text, CodeMirror.Pos(row, current.length));
                row++;
            }
            if (refusals !== refused) { return false; }
            editor.setCursor(CodeMirror.Pos(row, editor.getLine(row).length));
            editor.focus();
            reportRow(true);
        },
        // The whole text in place of the chapter's, one step to undo; the caret stays on its row where the text has
        // one, so that the author is where they were.
        replaceText: function (text, id) {
            text = withGathered(text, id);
            if (text === null || editor.getOption("readOnly")) { return false; }
            var row = caretRow();
            var last = editor.lastLine();
            var refused = refusals;
            editor.replaceRange(text, CodeMirror.Pos(0, 0), CodeMirror.Pos(last, editor.getLine(last).length));
            if (refusals !== refused) { return false; }
            editor.setCursor(CodeMirror.Pos(clampRow(row), 0));
            editor.scrollIntoView(CodeMirror.Pos(clampRow(row), 0), 120);
            editor.focus();
            reportRow(true);
            return true;
        },
        getCurrentRow: function () { return editor.getLine(caretRow()); },
        // The whole text, for the program to start its copy from again, and the batches that it holds.
        getText: function () {
            reportAll();
            return { text: editor.getValue(), generation: generation };
        },
        // The text's length and sum (FNV-1a of its UTF-16 units), for the program to check its copy without the whole
        // text crossing.
        getTextSum: function () {
            reportAll();
            var text = editor.getValue();
            var sum = 2166136261;
            for (var i = 0; i < text.length; i++) {
                sum = Math.imul(sum ^ text.charCodeAt(i), 16777619);
            }
            return { length: text.length, sum: sum >>> 0, generation: generation };
        },
        // The batches of every change so far: each of them reached the program before this answer.
        getGeneration: function () {
            reportAll();
            return generation;
        },
        getSelectedCode: function () { return editor.getSelection(); },
        // With `row`, the write lands only while the caret is on that row: the caret may have moved meanwhile.
        replaceCurrentRow: function (line, row) {
            if (editor.getOption("readOnly")) { return false; }
            var cursor = editor.getCursor();
            if (typeof row === "number" && row !== cursor.line) { return false; }
            var current = editor.getLine(cursor.line);
            if (current === line) { return true; }
            keepRow = true;
            if (cursor.line !== panelRow || editor.changeGeneration() !== panelGeneration) {
                panelWrites += 1;
                panelRow = cursor.line;
            }
            var refused = refusals;
            // One operation, so that the caret's move adds no step of its own between two writes.
            editor.operation(function () {
                editor.replaceRange(String(line), CodeMirror.Pos(cursor.line, 0),
                    CodeMirror.Pos(cursor.line, current.length), "*panel" + panelWrites);
                editor.setCursor(CodeMirror.Pos(cursor.line, Math.min(cursor.ch, String(line).length)));
            });
            panelGeneration = editor.changeGeneration();
            keepRow = false;
            if (refusals !== refused) { return false; }
            // The host wrote the row: its panel has what the row now says.
            if (cursor.line === reportedRow) { reportedText = String(line); }
            return true;
        },
        goToRow: function (row) {
            row = clampRow(row);
            // The move is reported once, below, even when the caret already stood on the row.
            keepRow = true;
            editor.setCursor(CodeMirror.Pos(row, 0));
            keepRow = false;
            editor.scrollIntoView(CodeMirror.Pos(row, 0), 120);
            editor.focus();
            reportRow(true);
        },
        showLineMarker: function (line) {
            functions.hideLineMarker();
            var row = clampRow(line - 1);
            lineMarker = editor.addLineClass(row, "background", "row-played");
            editor.scrollIntoView(CodeMirror.Pos(row, 0), 120);
        },
        hideLineMarker: function () {
            if (lineMarker) { editor.removeLineClass(lineMarker, "background", "row-played"); }
            lineMarker = null;
        },
        // One operation for all the marks: each mark on its own would lay the editor out again, and a check of tens of
        // thousands of findings would hold the page for many seconds.
        showAnnotations: function (annotations) {
            editor.operation(function () { showAnnotations(annotations); });
        },
        clearAnnotations: function () {
            editor.operation(clearAnnotations);
        },
        updateCharacters: function (names) { characters = names || []; },
        // The bar stays while the author types in it; Return goes to the next match, Escape closes it.
        showSearchbox: function () { editor.focus(); editor.execCommand("findPersistent"); },
        // The search and go-to-line bars' own words, in the program's language: {"Search:": "...", ...}.
        setPhrases: function (phrases) { editor.setOption("phrases", phrases || null); },
        // The lines in sight are drawn again, so that those shown before say what is to be checked.
        triggerSpellcheck: function () {
            editor.setOption("spellcheck", !editor.getOption("spellcheck"));
            if (editor.getOption("spellcheck")) { editor.refresh(); }
            return editor.getOption("spellcheck");
        },
        changeFont: function () {
            fontIndex = (fontIndex + 1) % FONT_SIZES.length;
            applyFont();
        },
        // The caret stays in sight as the rows grow or shrink around it. Answers the font size that the text now has.
        setTextScale: function (scale) {
            var shown = boundedScale(scale, textScale);
            if (shown !== textScale) {
                textScale = shown;
                applyFont();
                editor.scrollIntoView(null);
            }
            return parseFloat(editor.getWrapperElement().style.fontSize);
        }
    };

    window.taleonPage = {
        run: function (id, name, args) {
            var result = null, error = "";
            reportChange();
            try {
                if (!functions.hasOwnProperty(name)) { throw new Error("no page function " + name); }
                result = functions[name].apply(null, args || []);
            } catch (e) {
                error = String(e && e.message ? e.message : e) || "failed";
            }
            // What the call changed reaches the program before its answer.
            reportChange();
            host.answer(id, error || result === undefined ? null : result, error);
        },
        functions: functions
    };

    function createEditor() {
        editor = CodeMirror(document.getElementById("editor"), {
            value: "",
            mode: "storyScript",
            lineNumbers: true,
            lineWrapping: true,
            inputStyle: "contenteditable",
            spellcheck: false,
            gutters: ["annotations", "CodeMirror-linenumbers"],
            indentUnit: 4,
            extraKeys: {
                "Ctrl--": insertSymbol("\u2014"),
                "Ctrl-Q": insertSymbol("\u00ab"),
                "Ctrl-W": insertSymbol("\u00bb"),
                "Ctrl-F": "findPersistent",
                "F3": "findNext",
                "Shift-F3": "findPrev",
                "Shift-Ctrl-F": "replace",
                "Ctrl-G": "jumpToLine",
                "Ctrl-Space": function (cm) { cm.showHint({ hint: hintCharacters, completeSingle: false }); },
                // Escape first folds what the editor has open (the list of names takes it before these keys, a bar
                // in its own field, several selections here); with nothing open it is the program's, which leaves.
                "Esc": function (cm) {
                    if (cm.listSelections().length > 1) { return CodeMirror.Pass; }
                    send("onEscape", []);
                }
            }
        });
        // The spelling check reads only what a reader reads: every other piece of a line (a command, its names and
        // values, a speaker, a label, a comment) says that it is not to be checked, and a line without any such piece
        // says so once. Whether the check is on at all stays the editor's own setting, which the pieces to read follow.
        // The browser brings its styles up to date for each such say, so the lines say it only while the check is on:
        // off, nothing is checked anyway, and a key costs what it did.
        editor.on("renderLine", function (cm, line, element) {
            if (!cm.getOption("spellcheck")) { return; }
            var pieces = element.firstChild ? element.firstChild.children : [];
            var read = false;
            for (var i = 0; i < pieces.length; i++) {
                if (/\bcm-reading\b/.test(pieces[i].className)) {
                    read = true;
                } else {
                    pieces[i].spellcheck = false;
                }
            }
            if (!read) { element.spellcheck = false; }
        });
        // A bar opened or closed changes the height of the text's view: the editor measures it again, so that the caret
        // and a match it scrolls to stay in sight.
        // Only that class counts: the editor's own classes change with the focus.
        var barShown = false;
        new MutationObserver(function () {
            var shown = editor.getWrapperElement().classList.contains("dialog-opened");
            if (shown !== barShown) {
                barShown = shown;
                editor.refresh();
            }
        }).observe(editor.getWrapperElement(), { attributes: true, attributeFilter: ["class"] });
        // Typing within a row reports no move; a new row (Enter, a paste) is reported as the caret reaches it, and a
        // row typed since its report is reported again when the caret next moves on it (a click, an arrow key).
        var changed = false;
        editor.on("beforeChange", oneLineEnd);
        editor.on("beforeChange", refuseLongLines);
        editor.on("change", function () { changed = true; });
        editor.on("changes", function (cm, changes) {
            if (initialized && !quiet) {
                changes.forEach(function (c) {
                    unsentRecords.push([c.from.line, c.from.ch, c.to.line, c.to.ch, c.text.join(cm.lineSeparator())]);
                });
            }
            if (initialized && !quiet && !changeUnsent) {
                changeUnsent = true;
                // A typed key is drawn first, and what the program does with the change comes after it. A hidden
                // page draws no frames, hence the timer beside.
                requestAnimationFrame(function () { setTimeout(reportChange, 0); });
                setTimeout(reportChange, CHANGE_LATEST_MS);
            }
            setTimeout(function () { changed = false; }, 0);
            // An undo or a redo may rewrite the row that a panel shows: it is reported again, so that the panel
            // shows the row as it now reads.
            if (changes.some(function (c) { return c.origin === "undo" || c.origin === "redo"; })) {
                panelRow = -1;
                setTimeout(function () { reportRow(true); }, 0);
            }
        });
        editor.on("cursorActivity", function () {
            if (keepRow) {
                return;
            }
            if (changed) {
                changed = false;
                if (reportedRow < 0 || caretRow() === reportedRow) {
                    return;
                }
            }
            reportRow(false);
        });
        // The match that the search stands on is marked apart from the others.
        var currentMatch = null;
        editor.on("cursorActivity", function (cm) {
            if (currentMatch) { currentMatch.clear(); currentMatch = null; }
            var search = cm.state.search;
            if (search && search.query && cm.somethingSelected()) {
                currentMatch = cm.markText(cm.getCursor("from"), cm.getCursor("to"), { className: "cm-search-current" });
            }
        });
        // A question in the bar ("Replace?") opens with its first answer focused, which Return presses and Tab moves
        // on from; Escape is its way out, its last answer (Stop).
        editor.getWrapperElement().addEventListener("keydown", function (event) {
            var dialog = event.target.closest && event.target.closest(".CodeMirror-dialog");
            if (event.key !== "Escape" || !dialog || event.target.tagName !== "BUTTON") {
                return;
            }
            var buttons = dialog.getElementsByTagName("button");
            event.preventDefault();
            buttons[buttons.length - 1].click();
        });
        editor.on("mousedown", function () {
            // The first click reports its row even when the caret already stood there.
            setTimeout(function () { reportRow(reportedRow < 0); }, 0);
        });
    }

    // The caret's row is lit by one element behind the text that moves with the caret. Marking the row itself with a
    // class would rewrite two lines and lay the lines out again on every move to another row.
    function lightCaretRow(cm) {
        var light = document.createElement("div");
        light.className = "caret-row";
        // Beside the lines, under the selection and the text, in the coordinates that the caret is drawn in.
        var lineSpace = cm.getWrapperElement().querySelector(".CodeMirror-lines").firstElementChild;
        lineSpace.insertBefore(light, lineSpace.firstChild);
        var shownTop = null, shownHeight = null, shownHidden = null;
        function place() {
            var head = cm.getCursor("head");
            var line = cm.getLineHandleVisualStart(head.line);
            // A selection shows no lit row; a row that a check or a play-test marked keeps its own colour.
            var hidden = CodeMirror.cmpPos(head, cm.getCursor("anchor")) !== 0 || !!cm.lineInfo(line).bgClass;
            var top = hidden ? 0 : cm.heightAtLine(line, "div", true);
            var height = hidden ? 0 : line.height;
            if (hidden !== shownHidden) {
                light.style.display = hidden ? "none" : "";
                shownHidden = hidden;
            }
            if (!hidden && top !== shownTop) {
                light.style.transform = "translateY(" + top + "px)";
                shownTop = top;
            }
            if (!hidden && height !== shownHeight) {
                light.style.height = height + "px";
                shownHeight = height;
            }
        }
        // A redraw measures the rows again (a font, a width that wraps them otherwise, typing) and moves the lines'
        // origin as the page scrolls.
        cm.on("cursorActivity", place);
        cm.on("update", place);
        cm.on("refresh", place);
        place();
    }

    createEditor();
    lightCaretRow(editor);
    document.addEventListener("keydown", putTypedText, true);
    document.addEventListener("keyup", function (event) {
        if (event.key === TYPED_TEXT_KEY) { event.preventDefault(); event.stopPropagation(); }
    }, true);
    new QWebChannel(qt.webChannelTransport, function (channel) {
        host = channel.objects.host;
        host.ready();
    });
})();
