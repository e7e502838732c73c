*background name=bBlack
@author A ticket nobody sold you.
