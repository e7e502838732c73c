*background name=bBlack
@author One boat, one lamp and one night to bring her home.
