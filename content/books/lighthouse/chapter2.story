*background name=bBlack
@author An inspector, a logbook and a cave that opens for one hour a day.
