import Taleon.Kit

// Invisible and open to input: the home screen's side menu stays on the dialog stack all the time.
Panel {}
