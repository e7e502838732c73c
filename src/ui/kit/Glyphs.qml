pragma Singleton
import QtQuick

// The one-colour icons, as outlines on a 24 x 24 grid.
QtObject {
    readonly property var outlines: ({
        ad: "M6 5H18A3 3 0 0 1 21 8V16A3 3 0 0 1 18 19H6A3 3 0 0 1 3 16V8A3 3 0 0 1 6 5ZM10 9L15 12L10 15Z",
        back: "M20 12H4M11 5L4 12L11 19",
        bell: "M4 17Q6 15 6 10A6 6 0 0 1 18 10Q18 15 20 17ZM10 20.5Q12 22 14 20.5",
        book: "M12 6.5Q8 3.5 2.5 5V18.5Q8 17 12 20Q16 17 21.5 18.5V5Q16 3.5 12 6.5V20",
        bookmark: "M6 3H18V21L12 16.5L6 21Z",
        calendar: "M4 5.5H20V20.5H4ZM4 10.5H20M8.5 3V7M15.5 3V7",
        camera: "M3 7.5H7L9 4.5H15L17 7.5H21V19.5H3Z" + ring(12, 13, 3.5),
        chat: "M6 4H18A3 3 0 0 1 21 7V14A3 3 0 0 1 18 17H11L6.5 21V17H6A3 3 0 0 1 3 14V7A3 3 0 0 1 6 4Z",
        check: "M4.5 12.5L9.5 17.5L19.5 7",
        chevronDown: "M5 9L12 16L19 9",
        chevronLeft: "M15 5L8 12L15 19",
        chevronRight: "M9 5L16 12L9 19",
        chevronUp: "M5 15L12 8L19 15",
        clock: ring(12, 12, 9) + "M12 7V12L15.5 14",
        close: "M6 6L18 18M18 6L6 18",
        copy: "M9 9H20V20H9ZM5.5 15H4V4H15V5.5",
        device: "M8.5 2.5H15.5Q17.5 2.5 17.5 4.5V19.5Q17.5 21.5 15.5 21.5H8.5Q6.5 21.5 6.5 19.5V4.5Q6.5 2.5 8.5 2.5ZM10.8 18.3H13.2",
        download: "M12 3V15M7 10L12 15L17 10M4 16V20H20V16",
        edit: "M4 20L5 15L16 4L20 8L9 19ZM13.5 6.5L17.5 10.5",
        exit: "M10 4H4V20H10M9 12H21M16.5 7.5L21 12L16.5 16.5",
        eye: "M2 12Q6 5.5 12 5.5Q18 5.5 22 12Q18 18.5 12 18.5Q6 18.5 2 12Z" + ring(12, 12, 2.8),
        file: "M6 3H14L19 8V21H6ZM14 3V8H19M9 13H16M9 16.5H16",
        folder: "M3 6.5A1.5 1.5 0 0 1 4.5 5H9.5L11.5 7.5H19.5A1.5 1.5 0 0 1 21 9V18A1.5 1.5 0 0 1 19.5 19.5H4.5A1.5 1.5 0 0 1 3 18Z",
        forward: "M3.5 6L11.5 12L3.5 18ZM13 6L21 12L13 18Z",
        friends: ring(9, 8, 3.5) + "M2.5 20Q3 14.5 9 14.5Q15 14.5 15.5 20M16 4.7A3.5 3.5 0 0 1 16 11.3M18 15Q21.2 16.2 21.5 20",
        gallery: "M3 4.5H21V19.5H3ZM3 17L9 11L14 16L17 13L21 17" + ring(16, 8.7, 0.8),
        gift: "M3 8H21V12H3ZM5 12V21H19V12M12 8V21M12 8C10 1.5 6 2.5 6.5 5.5Q7 8 12 8C14 1.5 18 2.5 17.5 5.5Q17 8 12 8",
        globe: ring(12, 12, 9) + "M3 12H21M12 3C6.5 8 6.5 16 12 21C17.5 16 17.5 8 12 3",
        hanger: "M9.5 6.5A2.5 2.5 0 1 1 13.2 8.7Q12 9.4 12 11L21 16.8C22.2 17.6 21.7 19.5 20 19.5H4C2.3 19.5 1.8 17.6 3 16.8L12 11",
        heart: "M12 20.5C6 16.5 3 13 3 9A4.8 4.8 0 0 1 12 6.8A4.8 4.8 0 0 1 21 9C21 13 18 16.5 12 20.5Z",
        help: ring(12, 12, 9) + "M9.3 9.5A2.7 2.7 0 1 1 13.2 11.9Q12 12.5 12 13.6M12 16.8V16.9",
        home: "M3.5 10.5L12 3L20.5 10.5V20.5H14.5V14H9.5V20.5H3.5Z",
        info: ring(12, 12, 9) + "M12 11V16.5M12 7.6V7.7",
        library: "M3.5 4H7.5V20H3.5ZM7.5 7H11.5V20H7.5ZM14 6.5L17.6 5.5L21.3 19L17.7 20Z",
        link: "M10 14L14 10M11 6.5L12.5 5A4.5 4.5 0 0 1 19 11.5L17.5 13M13 17.5L11.5 19A4.5 4.5 0 0 1 5 12.5L6.5 11",
        lock: "M5 10.5H19V20.5H5ZM8 10.5V7.5A4 4 0 0 1 16 7.5V10.5M12 14.5V16.5",
        mail: "M3 5.5H21V18.5H3ZM3 6.5L12 13L21 6.5",
        menu: "M4 6.5H20M4 12H20M4 17.5H20",
        minus: "M5 12H19",
        music: "M9 17.5V5.5L20 3.5V15.5" + ring(6.3, 17.7, 2.7) + ring(17.3, 15.7, 2.7),
        news: "M7 4H21V18A2 2 0 0 1 19 20H5A2 2 0 0 1 3 18V10H7M7 4V18A2 2 0 0 1 5 20M11 8.5H17M11 12H17M11 15.5H14",
        offline: "M2.5 9Q12 1.5 21.5 9M6 13Q12 8.3 18 13M9.5 16.5Q12 14.7 14.5 16.5M12 20V20.1M4 3.5L20 20.5",
        pause: "M6.5 5H9.5V19H6.5ZM14.5 5H17.5V19H14.5Z",
        phone: "M4 3.5H8.5L10 8.5L7.8 10.2Q9.7 14.3 13.8 16.2L15.5 14L20.5 15.5V20C11.5 21.5 2.5 12.5 4 3.5Z",
        play: "M7.5 4.5L19.5 12L7.5 19.5Z",
        plus: "M12 5V19M5 12H19",
        profile: ring(12, 8, 4.2) + "M4 21Q4.5 15 12 15Q19.5 15 20 21",
        qr: "M4 4H10V10H4ZM14 4H20V10H14ZM4 14H10V20H4ZM14 14H17V17H20V20M14 20H16M20 14V14.1",
        replay: "M4.2 14A8 8 0 1 0 5.5 7.3L4 9M4 4V9H9",
        search: ring(10.5, 10.5, 6.5) + "M15.5 15.5L20.5 20.5",
        settings: "M10.3 2.5H13.7L14.3 5.3L16.6 6.6L19.4 5.8L21.1 8.7L19 10.7V13.3L21.1 15.3L19.4 18.2L16.6 17.4L14.3 18.7L13.7 21.5H10.3L9.7 18.7L7.4 17.4L4.6 18.2L2.9 15.3L5 13.3V10.7L2.9 8.7L4.6 5.8L7.4 6.6L9.7 5.3Z" + ring(12, 12, 3),
        share: ring(6, 12, 2.6) + ring(18, 5.5, 2.6) + ring(18, 18.5, 2.6) + "M8.4 10.7L15.6 6.8M8.4 13.3L15.6 17.2",
        shield: "M12 3L20 6V11Q20 18 12 21Q4 18 4 11V6ZM8.8 12L11.2 14.3L15.3 9.8",
        shop: "M5 8H19L20 20.5H4ZM8.5 11V7A3.5 3.5 0 0 1 15.5 7V11",
        sound: "M3 9.5H7L12 5V19L7 14.5H3ZM15.5 9Q17.5 12 15.5 15M18.5 6Q23 12 18.5 18",
        sparkle: "M12 2.5Q13.3 10.7 21.5 12Q13.3 13.3 12 21.5Q10.7 13.3 2.5 12Q10.7 10.7 12 2.5Z",
        spinner: "M12 3A9 9 0 1 1 3 12",
        star: "M12 3L14.9 8.8L21.3 9.8L16.6 14.3L17.7 20.7L12 17.7L6.3 20.7L7.4 14.3L2.7 9.8L9.1 8.8Z",
        swap: "M4 8H20M16 4L20 8L16 12M20 16H4M8 12L4 16L8 20",
        tasks: "M3.5 6L5 7.5L8 4.5M3.5 12L5 13.5L8 10.5M5.5 18H5.6M12 6H20.5M12 12H20.5M12 18H20.5",
        ticket: "M3 6H21V9.7A2.3 2.3 0 0 0 21 14.3V18H3V14.3A2.3 2.3 0 0 0 3 9.7ZM15 9V10M15 14V15",
        trash: "M4 6.5H20M9 6.5V3.5H15V6.5M6 6.5L7 20.5H17L18 6.5M10.3 11V16M13.7 11V16",
        trophy: "M7 4H17V9A5 5 0 0 1 7 9ZM7 6H3.5Q3.5 11 7.5 11.3M17 6H20.5Q20.5 11 16.5 11.3M12 14V20M8 20H16",
        vibration: "M8 4H16V20H8ZM4.5 8.5V15.5M19.5 8.5V15.5",
        warning: "M12 3.5L21.5 20H2.5ZM12 10V13.8M12 16.9V17",
        wheel: ring(12, 12, 9) + ring(12, 12, 2) + "M12 3V10M12 14V21M4.2 7.5L10.3 11M13.7 13L19.8 16.5M4.2 16.5L10.3 13M13.7 11L19.8 7.5"
    })

    function ring(x: real, y: real, radius: real): string {
        const half = `A${radius} ${radius} 0 1 0`;
        return `M${x - radius} ${y}${half} ${x + radius} ${y}${half} ${x - radius} ${y}Z`;
    }

    // In white, for a Picture to tint.
    function source(glyph: string, size: int, filled: bool, weight: real): string {
        if (glyph !== "" && !(glyph in outlines))
            console.warn(`Unknown glyph "${glyph}"`);
        return svg(24, size, glyph === "" ? "" : `<path d="${outlines[glyph]}" fill="${filled ? "white" : "none"}" `
            + `stroke="white" stroke-width="${weight}" stroke-linecap="round" stroke-linejoin="round"/>`);
    }

    // A picture source, `size` units square, that draws `body` on a square `grid`.
    function svg(grid: int, size: int, body: string): string {
        const side = Math.max(1, Math.round(size));
        return `<svg xmlns="http://www.w3.org/2000/svg" width="${side}" height="${side}" viewBox="0 0 ${grid} ${grid}">${body}</svg>`;
    }
}
