// Letters in Spring, chapter 1: Return to Sender
*music name=mHearth
*background name=bBlossom pan=50
@author The first letter was meant for the gas company. The reply was so kind that you wrote again.
*item id=iLetter title="The fifty-first" name="The red bridge, at sunrise" button="Go"
@think =1 A whole year, and I don't even know what to look for.
@author On the far side of the bridge, somebody is holding a gas bill.
